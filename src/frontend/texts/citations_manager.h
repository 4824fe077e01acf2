#pragma once
// Holds the three parts of the scene's citation: location, main text and author.

#include "engine/object.h"
#include "foundation/mono_singleton.h"

namespace game {

class CitationTextController;

class CitationsManager : public MonoSingleton<CitationsManager> {
public:
    enum class CitationPartEnum { Location = 0, MainText = 1, Author = 2 };
    enum class CitationPartOperationEnum { Changetext = 0, Fading = 1, Enable = 2, Disable = 3 };

    // The controller of a part; null for another value or an unset part.
    CitationTextController* GetCitationTextController(CitationPartEnum citPart) const;

    engine::Ref<CitationTextController> CitationLocation;
    engine::Ref<CitationTextController> CitationMainText;
    engine::Ref<CitationTextController> CitationAuthor;
};

}  // namespace game
