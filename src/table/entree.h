#pragma once

// Standard input, a line at a time, for halvoran-table rayon and duree: a line is handed on as
// soon as it has come, so that each measurement's row can be written before the next line is
// read, and memory does not grow with the input.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Entree {
  public:
    // `attente` runs each time the input has nothing more yet and the program is about to wait
    // for it: the rows computed so far are then written.
    explicit Entree(std::function<void()> attente);

    // The next line's bytes without its LF (the last line may have none), or none at the end.
    // The view holds until the next call. Throws Erreurfichier.
    std::optional<std::string_view> ligne();

  private:
    // Reads what standard input has, waiting for it; false at its end.
    bool lis();

    std::function<void()> attente_;
    std::string tampon_;
    std::size_t debut_ = 0; // the start of the next line in tampon_
    std::size_t vu_ = 0;    // bytes of it searched for its LF, once it is the buffer's start
    bool fin_ = false;
};
