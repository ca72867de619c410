// The teachers list's columns by display, management and rights, the
// cells that react in consultation and the cursor over a cell.
#include "viewmodel/ListeProfesseursRegles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace liste_professeurs_regles_test {

bool Avec(const std::vector<std::string>& c, const std::string& cle) {
  return std::find(c.begin(), c.end(), cle) != c.end();
}

TEST(ListeProfesseursRegles, ColumnsByDisplayManagementAndRights) {
  TContexteListeProfesseurs c;
  c.Administrateur = c.DroitOccupation = true;
  std::vector<std::string> k = ColonnesListeProfesseurs(c);
  EXPECT_TRUE(Avec(k, "ColProfMotDePasse"));
  EXPECT_TRUE(Avec(k, "ColProfOccAnnuel"));
  EXPECT_FALSE(Avec(k, "ColProfT1Periode"));
  EXPECT_FALSE(Avec(k, "ColProfPresents"));
  c.ModeCFA = true;
  EXPECT_TRUE(Avec(ColonnesListeProfesseurs(c), "ColProfT3RealisePeriode"));
  // Without the hours right: neither hours nor apprentice-centre columns.
  c.DroitOccupation = false;
  k = ColonnesListeProfesseurs(c);
  EXPECT_FALSE(Avec(k, "ColProfT1Periode"));
  EXPECT_FALSE(Avec(k, "ColProfMHJ"));
  // A user who does not administer the base never gets the password.
  c.Administrateur = false;
  EXPECT_FALSE(Avec(ColonnesListeProfesseurs(c), "ColProfMotDePasse"));
  // The presence display: the reduced set and the weeks.
  c.Presence = c.Administrateur = c.DroitOccupation = true;
  k = ColonnesListeProfesseurs(c);
  EXPECT_EQ(k, (std::vector<std::string>{"ColProfCivilite", "ColProfCode", "ColProfNom", "ColProfPrenom",
                                         "ColProfIdentifiant", "ColProfNbJoursPresent", "ColProfPresents"}));
}

TEST(ListeProfesseursRegles, InConsultationVisibilityAndTheHoursEntriesReact) {
  TContexteListeProfesseurs c;
  c.Administrateur = c.DroitOccupation = c.ModeCFA = true;
  for (const std::string& cle : ColonnesListeProfesseurs(c)) {
    const bool toujours = cle == "ColProfVisible" || cle.find("ColProfT") == 0;
    EXPECT_EQ(ColonneProfesseurEditable(cle, true, true), toujours) << cle;
  }
  EXPECT_TRUE(ColonneProfesseurEditable("ColProfEmail", false, true));
  EXPECT_FALSE(ColonneProfesseurEditable("ColProfEmail", false, false));
}

TEST(ListeProfesseursRegles, TheDoubleClickCursorOverTheWeeklyEntries) {
  using C = TCurseurListeProfesseurs;
  struct Cas {
    bool entete;
    const char* cle;
    bool titre;
    C curseur;
  };
  const Cas cas[] = {
      {false, "ColProfT1Periode", true, C::DoubleClic},          {false, "ColProfT2ThRealisePeriode", true, C::DoubleClic},
      {false, "ColProfT3RealisePeriode", true, C::DoubleClic},   {false, "ColProfT2ThPeriode", true, C::Defaut},
      {false, "ColProfNom", true, C::Defaut},                    {true, "ColProfT1Periode", true, C::Inchange},
      {true, "ColProfVisible", false, C::Defaut},
  };
  for (const Cas& c : cas) EXPECT_EQ(CurseurListeProfesseurs(c.entete, c.cle, c.titre), c.curseur) << c.cle;
}

}  // namespace liste_professeurs_regles_test
