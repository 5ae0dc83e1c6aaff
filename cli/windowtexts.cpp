#include "cli/windowtexts.h"

#include "core/warningtexts.h"

namespace cli {

// Each function-local static copies the core's text once, so the reference returned stays valid
// for the whole run.
const std::string& pleaseFillText() {
    static const std::string text(core::kPleaseFill);
    return text;
}

const std::string& invalidValuesText() {
    static const std::string text(core::kInvalidValues);
    return text;
}

}  // namespace cli
