#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quorrin {

// What stands instead of the markup that starts at a "<": the number of bytes it replaces (0:
// none, the "<" stays as it is) and the text put in their place.
struct TagRewrite {
    size_t Length = 0;
    std::string Text;
};

// The text with its tags rewritten in one pass: at every "<" not inside a rewritten stretch,
// rewrite is asked with the text from that "<" to the end. Rewrites that each match a whole tag
// cannot make or break one another's matches, so one pass gives what a pass per rewrite would.
std::string RewriteTags(std::string_view text,
                        const std::function<TagRewrite(std::string_view)>& rewrite);

}  // namespace quorrin
