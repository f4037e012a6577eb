#ifndef HVOFONTSTART_H
#define HVOFONTSTART_H

// The system's font configuration (fontconfig's configuration files and
// font caches) read on a thread of its own while the program starts, so
// that the first font the program asks for does not wait for it.
// HvoBeginFontStart is called first thing in main; HvoFinishFontStart waits
// for the reading to end and is called before the first font is asked for
// (fontconfig would otherwise read the configuration a second time beside
// it, and keep one). Both are called by the main thread; the thread touches
// nothing of Qt.
void HvoBeginFontStart();
void HvoFinishFontStart();

#endif // HVOFONTSTART_H
