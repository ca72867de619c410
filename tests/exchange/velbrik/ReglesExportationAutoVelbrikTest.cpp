#include "exchange/velbrik/ReglesExportationAutoVelbrik.h"

#include <gtest/gtest.h>

#include <string>

namespace reglesexportationautovelbriktest {

using V = TVueExportationAutoVelbrik;

// The ticked trigger's name, "" for none, "?" for more than one.
std::string Moment(const V& v) {
  std::string nom;
  for (auto [k, n] : {std::pair{&v.RadioFermeture, "Fermeture"}, std::pair{&v.RadioSave, "Save"},
                      std::pair{&v.RadioHeureFixe, "HeureFixe"}, std::pair{&v.RadioIntervalleHeures, "Intervalle"}})
    if (k->Coche) nom = nom.empty() ? n : "?";
  return nom;
}

// A stored block shown: its trigger (an unknown one leaves the boxes as
// they were), the closing for a block that is off without a shown trigger,
// the groups' choice.
TEST(ReglesExportationAutoVelbrik, StoredBlockShown) {
  struct Cas {
    bool active;
    Byte moment;
    bool conserver;
    const char* attendu;
  } const cas[] = {
      {true, 0, true, "Fermeture"},  {true, 1, false, "Save"},     {true, 2, true, "HeureFixe"},
      {true, 3, false, "Intervalle"}, {false, 1, true, "Save"},    {false, 2, true, "Fermeture"},
      {false, 3, false, "Fermeture"}, {true, 7, true, ""},         {false, 7, true, "Fermeture"},
  };
  for (const Cas& c : cas) {
    V v;
    BlocExportAutoVelbrik b;
    b.Active = c.active;
    b.Moment = c.moment;
    b.ConserverRegroupements = c.conserver;
    AfficherExportationAutoVelbrik(b, v);
    SCOPED_TRACE(std::to_string(c.active) + " " + std::to_string(c.moment));
    EXPECT_EQ(Moment(v), c.attendu);
    EXPECT_EQ(bool(v.CheckBoxActiver.Coche), c.active);
    EXPECT_EQ(bool(v.RadioConserver.Coche), c.conserver);
    EXPECT_EQ(bool(v.RadioSupprimer.Coche), !c.conserver);
    EXPECT_EQ(bool(v.RadioSave.Actif), c.active);
    EXPECT_EQ(bool(v.LabelModification.Actif), c.active);
  }
}

// What the activation and the trigger enable; the time of day and the
// interval never shown.
TEST(ReglesExportationAutoVelbrik, ActivationAndTriggerEnable) {
  struct Cas {
    bool actif;
    Byte moment;
    bool heure, frequence;
  } const cas[] = {{true, 0, false, false}, {true, 2, true, false}, {true, 3, false, true}, {false, 2, false, false},
                   {false, 3, false, false}};
  for (const Cas& c : cas) {
    V v;
    BlocExportAutoVelbrik b;
    b.Active = c.actif;
    b.Moment = c.moment;
    AfficherExportationAutoVelbrik(b, v);
    // A hidden trigger stays chosen when the block that holds it is on.
    if (c.actif) {
      EXPECT_EQ(bool(v.PanelHeureExport.Actif), c.heure) << int(c.moment);
      EXPECT_EQ(bool(v.CBFrequence.Actif), c.frequence) << int(c.moment);
    } else {
      EXPECT_FALSE(v.PanelHeureExport.Actif);
      EXPECT_FALSE(v.CBFrequence.Actif);
    }
    for (const TEtatControle* k : {&v.RadioHeureFixe, &v.RadioIntervalleHeures, &v.PanelHeureExport, &v.CBFrequence})
      EXPECT_FALSE(k->Visible);
    for (const TEtatControle* k : {&v.RadioFermeture, &v.RadioSave, &v.RadioConserver, &v.CheckBoxActiver})
      EXPECT_TRUE(k->Visible);
  }
}

// Clicks: the activation enables and disables the rest; a trigger or a
// groups' choice unticks the others of its group only.
TEST(ReglesExportationAutoVelbrik, ClicksFollowTheirGroup) {
  V v;
  BlocExportAutoVelbrik b;
  b.Active = true;
  b.Moment = 0;
  AfficherExportationAutoVelbrik(b, v);
  CliquerExportationAutoVelbrik(v, v.CheckBoxActiver, false);
  EXPECT_FALSE(v.RadioFermeture.Actif);
  EXPECT_FALSE(v.RadioConserver.Actif);
  EXPECT_EQ(Moment(v), "Fermeture");
  CliquerExportationAutoVelbrik(v, v.CheckBoxActiver, true);
  EXPECT_TRUE(v.RadioFermeture.Actif);
  CliquerExportationAutoVelbrik(v, v.RadioSave, true);
  EXPECT_EQ(Moment(v), "Save");
  EXPECT_TRUE(v.RadioConserver.Coche);
  CliquerExportationAutoVelbrik(v, v.RadioSupprimer, true);
  EXPECT_FALSE(v.RadioConserver.Coche);
  EXPECT_EQ(Moment(v), "Save");
  CliquerExportationAutoVelbrik(v, v.RadioHeureFixe, true);
  EXPECT_EQ(Moment(v), "HeureFixe");
  EXPECT_TRUE(v.PanelHeureExport.Actif);
  EXPECT_FALSE(v.CBFrequence.Actif);
}

}  // namespace reglesexportationautovelbriktest
