// A quick reader for the JSON the game's own tools write: one pass over the text,
// building the same document nlohmann's parser builds, with the nesting cap and the
// refusal of a key given twice checked on the way. It vouches only for what it is
// sure of: on anything it does not take (a fault of any kind, a number beyond 64-bit
// integers, a byte-order mark) it gives up, and the careful reader, whose messages
// name the fault, reads the text again. So a file it takes reads exactly as before,
// and a file it refuses is described exactly as before.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace ovr {

// True with the document in *out when text is one JSON value nesting at most maxDepth
// deep with no key twice in any object; false (and *out unspecified) otherwise.
bool readJsonQuickly(std::string_view text, int maxDepth, nlohmann::json* out);

}  // namespace ovr
