/*
 * Shows two texts on a page and drives its bending animation through state hashes that Start
 * computes once from the state names.
 */
#include "objects/props/book_of_backers_page.h"

#include "engine/clone_map.h"

namespace game {

// A cloned page starts with its source's references; without this remapping it would change the
// source page's texts and animation.
void BookOfBackersPage::RemapReferences(const engine::CloneMap& copies) {
    copies.Remap(FrontText);
    copies.Remap(BackText);
    copies.Remap(PageAnimator);
}

void BookOfBackersPage::Start() {
    IDTopUp = engine::Animator::StringToHash(TopUp);
    IDTopDown = engine::Animator::StringToHash(TopDown);
    IDBotUp = engine::Animator::StringToHash(BotUp);
    IDBotDown = engine::Animator::StringToHash(BotDown);
    IDDef = engine::Animator::StringToHash(Def);
}

// Until Start has run, the ID fields passed here are still 0.
void BookOfBackersPage::UpdatePageAnim(float phase, int id) const {
    if (engine::Animator* animator = PageAnimator.get()) animator->Play(id, 0, phase);
}

void BookOfBackersPage::SetTexts(const std::string& front, const std::string& back) const {
    if (FrontText) FrontText->SetText(front);
    if (BackText) BackText->SetText(back);
}

}  // namespace game
