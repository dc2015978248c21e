#pragma once

// A text in which <align="right">, <align="left"> and <align="center"> each align the line that holds them.

#include "core/Game.h"
#include "engine/gui/Text.h"

namespace game {

enum class AlignType { Right, Left, Center };

struct AlignData {
    AlignType alignType;
    int startCharIndex; ///< Among the characters that are laid out.
};

class TextPro : public Text {
public:
    /// The content without its tags, which are listed in `alignDatas`. A tag at the very end stays as text.
    static std::string DealWithTextContent(std::string content, std::vector<AlignData>& alignDatas);

private:
    std::string ShownText() const override;
    void AdjustLayout(TextLayout& layout, const Rect& area) const override;
};

} // namespace game
