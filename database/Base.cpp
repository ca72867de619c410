#include "database/Base.h"

#include "database/TableauxArticles.h"

std::string TBase::TexteCourt() const { return ClassName() + " " + FNom; }

std::string TexteCourtBase(TBase* base) { return base ? base->TexteCourt() : std::string("NIL"); }
