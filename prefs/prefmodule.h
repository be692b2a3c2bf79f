// prefModule: the preferences file "tarvolen.txt" and the values it keeps
// between runs (window position, speed; the sound flag lives in Module1).
#pragma once

#include "prefs/directiveclass.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {
class TextInputStream;
}

namespace prefModule {

inline QString MySpeed;
inline std::int32_t Window1Top = 0;
inline std::int32_t Window1Left = 0;
// The directives read, in file order from index 1; index 0 stays empty.
inline std::vector<std::optional<directiveClass>> gDirectives(1);

inline constexpr std::int32_t DefaultTop = 50;
// The game writes three short lines; reading stops after this many bytes
// of a file that holds more, so a file of any size costs bounded memory.
inline constexpr qint64 MaxFileBytes = 16 << 20;
inline constexpr std::int32_t DefaultLeft = 20;

QString prefsPath();

// Reads the preferences file at start-up and sets the values from it, or
// to their defaults when there is no file that can be opened.
void loadPrefs();

// Appends the directives of the file's first MaxFileBytes bytes to
// gDirectives. False when the file is missing, cannot be opened or is no
// regular file (a FIFO or a device); true otherwise, whatever it held.
bool extractDirectives(const QString &path);
// The same for a file already open: appends its directives up to the end or
// to the first line that is neither a directive nor a comment.
void extractDirectives(ui::TextInputStream &in);

// Sets the values from every directive read so far, in file order, so the
// last of a name wins.
void applyDirectives();

// Rewrites the file from the live state: the main window's position, the
// speed and the sound setting. False when it could not be written; the old
// file is then left as it was.
bool savePrefs(std::int32_t windowTop, std::int32_t windowLeft);

// The three lines that savePrefs writes.
QStringList prefsLines(std::int32_t windowTop, std::int32_t windowLeft);

// Puts every value back to its starting value (tests).
void reset();

} // namespace prefModule
