#pragma once

// The program's one failure type. Every failure is raised as a Fault and travels up to where it
// is reported: in the window, the shell, which shows its message in the error box; in
// halvoran-table, the row it concerns, which carries the message (or a draw of the uncertainty
// that counts as without a result). Nothing else catches one.
//
// Messages are complete French sentences in UTF-8, without the final full stop that the error
// box may add.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

enum class FaultKind {
    InvalidOperation, // 0/0, inf - inf, 0 * inf, square root of a negative number, ...
    DivisionByZero,   // a non-zero number divided by zero
    Overflow,         // a result too large for its format, also when stored into a double
    Conversion,       // a text that is not a floating-point number
};

class Fault : public std::exception {
  public:
    // For Conversion, `texte` is the whole text that could not be read (UTF-8, blanks
    // included); it replaces "%s" in the message. The other kinds ignore it. Touches no
    // floating-point setting: code that raises or reports a fault puts the program's settings
    // back itself (reglageflottant), where it says so.
    explicit Fault(FaultKind kind, std::string_view texte = {});

    FaultKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

    // Where message() holds the text it quotes, in bytes: for Conversion, the whole text given
    // (which may be empty); nothing for the other kinds. The error box lays that part out apart
    // from the message's own words, whatever its writing direction.
    struct Citation {
        std::size_t debut;  // the first byte of the quoted text in message()
        std::size_t taille; // its length, in bytes
    };
    std::optional<Citation> citation() const noexcept { return citation_; }

    // The message of a kind, with "%s" still in it for Conversion.
    static std::string_view modele(FaultKind kind) noexcept;

  private:
    FaultKind kind_;
    std::string message_;
    std::optional<Citation> citation_;
};
