#pragma once

#include <string>
#include <string_view>

namespace kuv {

// The corner's two editable captions hold at most two lines. They are typed on one line, a
// blank standing for the line break.

// The caption a typed text makes: the text itself when it holds no blank, else its first two
// blank-separated parts on two lines; further parts are dropped.
std::string cornerCaptionFromInput(std::string_view typed);
// The caption as it is offered for editing: its line break as one blank.
std::string cornerCaptionForInput(std::string_view caption);

}  // namespace kuv
