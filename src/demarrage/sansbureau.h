#pragma once

// The toolkit's start, the one moment at which no desktop may be reachable at all.

// While one of these lives (around the construction of the application object), a fatal
// message from Qt means that no desktop could be reached: no display, a dead X server, a bad
// Wayland socket, a platform that cannot be loaded. Qt would print an English hint and abort
// (exit status 134); instead the program says so in French on standard error and ends at once
// with exit status 1, as when its window cannot be built. Every other message goes on to the
// handler that was in force before, which is put back when this ends.
class Gardebureau {
  public:
    Gardebureau();
    ~Gardebureau();
    Gardebureau(const Gardebureau&) = delete;
    Gardebureau& operator=(const Gardebureau&) = delete;
};
