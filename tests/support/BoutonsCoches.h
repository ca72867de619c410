// The ticked button of a group of a screen's view (a struct of
// TEtatControle, viewmodel/common/EtatControle.h), by the name the test
// gives it: "?" when none or several are ticked.
//
//   const std::pair<TEtatControle TVue::*, const char*> kModes[] = {{&TVue::RBAjouter, "ajouter"}, ...};
//   EXPECT_STREQ(testsupport::BoutonCoche(vue, kModes), "ajouter");
#pragma once

#include <cstddef>
#include <utility>

#include "viewmodel/common/EtatControle.h"

namespace testsupport {

template <class TVue, std::size_t N>
const char* BoutonCoche(const TVue& v, const std::pair<TEtatControle TVue::*, const char*> (&groupe)[N]) {
  const char* nom = "?";
  int cochees = 0;
  for (const auto& [membre, texte] : groupe)
    if ((v.*membre).Coche) {
      nom = texte;
      ++cochees;
    }
  return cochees == 1 ? nom : "?";
}

}  // namespace testsupport
