// Compiles the tests' shared precompiled header; it holds nothing else.
