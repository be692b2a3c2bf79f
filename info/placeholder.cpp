// Replaced by the help, About and Self Test windows.
