#pragma once
// One of the three page objects of the book of backers: the texts of its two sides and the state
// machine that bends it.

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/ui/rich_text.h"

namespace game {

class BookOfBackersPage : public engine::Script {
public:
    engine::Ref<engine::RichTextWorld> FrontText;
    engine::Ref<engine::RichTextWorld> BackText;
    engine::Ref<engine::Animator> PageAnimator;
    std::string TopUp = "TopUp";
    std::string TopDown = "TopDown";
    std::string BotUp = "BotUp";
    std::string BotDown = "BotDown";
    std::string Def = "DefPage";
    int IDTopUp = 0;
    int IDTopDown = 0;
    int IDBotUp = 0;
    int IDBotDown = 0;
    int IDDef = 0;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BookOfBackersPage>(*this); }
    void RemapReferences(const engine::CloneMap& copies) override;

    // Jumps the page's state machine to state id on its first layer at phase.
    void UpdatePageAnim(float phase, int id) const;
    void SetTexts(const std::string& front, const std::string& back) const;

protected:
    void Start() override;
};

}  // namespace game
