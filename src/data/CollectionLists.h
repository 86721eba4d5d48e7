#pragma once

#include <string>

#include "data/Books.h"
#include "data/LangFile.h"
#include "data/LangUtils.h"
#include "data/Libraries.h"
#include "data/RollList.h"
#include "data/Sounds.h"
#include "data/Trophies.h"

namespace engine {
class ResourceStore;
}

// Reads the content lists of the collection and ending screens. A list that is missing or
// does not read is logged in one line and comes back empty, so a screen shows no rows rather
// than stopping.
class CollectionLists {
  public:
    static inline const std::string BOOK_LIST = "Book/bookList";
    static inline const std::string SOUND_LIST = "Sound/soundList";
    static inline const std::string ROLL_LIST = "Roll/rollList";

    static std::string libraryPath(LangUtils::LANGUAGE lang);
    static std::string trophyPath(LangUtils::LANGUAGE lang);
    static std::string bookTextPath(LangUtils::LANGUAGE lang);

    explicit CollectionLists(engine::ResourceStore* resources) : resources_(resources) {}

    Books books() const;
    Libraries libraries(LangUtils::LANGUAGE lang) const;
    Trophies trophies(LangUtils::LANGUAGE lang) const;
    Sounds sounds() const;
    RollList rollList() const;
    // The bestiary's own text table; empty when the file is missing.
    LangFile::Table bookTexts(LangUtils::LANGUAGE lang) const;

  private:
    template <class T>
    T read(const std::string& path) const;

    engine::ResourceStore* resources_;
};
