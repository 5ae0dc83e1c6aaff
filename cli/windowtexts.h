// The window's own request texts, for the command line's messages: the
// core's, so they always read as the window's warning line does.
#pragma once

#include <string>

namespace cli {

// "Please fill in the required fields", as the warning line asks for them.
const std::string& pleaseFillText();

// "Please enter valid values", as the warning line says when the check
// tick cannot work with the inputs.
const std::string& invalidValuesText();

}  // namespace cli
