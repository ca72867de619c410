// The print mail dialog's rules without widgets: what it offers and ticks
// on opening, the OK button's rule, the other recipients' addresses and the
// clicks kept in the view.
#include "print/modele/ReglesEmailEmploi.h"

#include <gtest/gtest.h>

namespace {

constexpr Byte kEleve = BitDestinataire(DestinataireEleve), kProfesseur = BitDestinataire(DestinataireProfesseur),
               kAutre = BitDestinataire(DestinataireAutre);

}  // namespace

TEST(ReglesEmailEmploi, TheOpeningOffersTheProposedKindsAndTicksTheChosenOnes) {
  struct TCas {
    Byte Proposes, Choisis;
    const char* Adresse;  // the copy field's
    bool Eleve, Professeur, Autres;  // panels shown
    bool CocheEleve, CocheProfesseur, CocheAutres, AutresActif, OK;
  };
  const TCas cas[] = {
      // Every kind, chosen, an address: all shown and ticked.
      {kEleve | kProfesseur | kAutre, kEleve | kProfesseur | kAutre, "a@b.fr", true, true, true, true, true, true,
       true, true},
      // No address (blanks only): the others disabled and unticked.
      {kEleve | kProfesseur | kAutre, kAutre, "  ", true, true, true, false, false, false, false, false},
      // The students not proposed: their panel hidden and their choice dropped.
      {kProfesseur | kAutre, kEleve, "", false, true, true, false, false, false, false, false},
      // A single proposed kind: no panel, OK with the kind chosen though unticked...
      {kProfesseur, kProfesseur, "", false, false, false, false, true, false, false, true},
      // ... and without it when not chosen.
      {kProfesseur, 0, "", false, false, false, false, false, false, false, false},
  };
  for (const TCas& c : cas) {
    TOptionsEmail o;
    o.GenresProposes = c.Proposes;
    o.DefinirGenresChoisis(c.Choisis);
    o.DefinirAdresses(1, c.Adresse);
    TVueEmailEmploi v;
    OuvrirVueEmailEmploi(o, true, false, v);
    const std::string nom = "proposed " + std::to_string(c.Proposes) + ", chosen " + std::to_string(c.Choisis);
    EXPECT_EQ(bool(v.PanelEleve.Visible), c.Eleve) << nom;
    EXPECT_EQ(bool(v.PanelProfesseur.Visible), c.Professeur) << nom;
    EXPECT_EQ(bool(v.PanelAutres.Visible), c.Autres) << nom;
    EXPECT_EQ(bool(v.CBDestEleve.Coche), c.CocheEleve) << nom;
    EXPECT_EQ(bool(v.CBDestProfesseur.Coche), c.CocheProfesseur) << nom;
    EXPECT_EQ(bool(v.CBDestAutres.Coche), c.CocheAutres) << nom;
    EXPECT_EQ(bool(v.CBDestAutres.Actif), c.AutresActif) << nom;
    EXPECT_EQ(bool(v.LabelAutreAucun.Visible), !c.AutresActif) << nom;
    EXPECT_EQ(bool(v.ButtonOK.Actif), c.OK) << nom;
  }
}

TEST(ReglesEmailEmploi, TheOpeningShowsTheTeamTheNoteAndTicksTheMode) {
  struct TCas {
    bool Note, Equipes, TexteImpression;
    Byte Mode;
    bool Mailer, OuImprimer, EtImprimer;
  };
  const TCas cas[] = {{true, false, true, ModeMailSeul, true, false, false},
                      {false, true, false, ModeMailOuImprimer, false, true, false},
                      {true, true, false, ModeMailEtImprimer, false, false, true},
                      // A stored mode out of range is the last one.
                      {false, false, true, 7, false, false, true}};
  for (const TCas& c : cas) {
    TOptionsEmail o;
    o.Mode = c.Mode;
    o.TexteImpression = c.TexteImpression;
    TVueEmailEmploi v;
    OuvrirVueEmailEmploi(o, c.Note, c.Equipes, v);
    EXPECT_EQ(bool(v.CBTxtImpression.Visible), c.Note);
    EXPECT_EQ(bool(v.CBTxtImpression.Coche), c.TexteImpression);
    EXPECT_EQ(bool(v.BtnProfesseur.Visible), c.Equipes);
    EXPECT_EQ(bool(v.LabelNombreProfesseur.Visible), c.Equipes);
    EXPECT_EQ(bool(v.RBMailer.Coche), c.Mailer) << int(c.Mode);
    EXPECT_EQ(bool(v.RBMailerOuImprimer.Coche), c.OuImprimer) << int(c.Mode);
    EXPECT_EQ(bool(v.RBMailerEtImprimer.Coche), c.EtImprimer) << int(c.Mode);
  }
}

TEST(ReglesEmailEmploi, ClicksAndTheOtherRecipientsFollowTheOKButton) {
  TOptionsEmail o;
  o.GenresProposes = kEleve | kAutre;
  o.DefinirGenresChoisis(0);
  TVueEmailEmploi v;
  OuvrirVueEmailEmploi(o, true, false, v);
  EXPECT_FALSE(v.ButtonOK.Actif);
  CliquerCaseEmail(o, v, v.CBDestEleve, true);
  EXPECT_TRUE(v.CBDestEleve.Coche);
  EXPECT_TRUE(v.ButtonOK.Actif);
  CliquerCaseEmail(o, v, v.CBDestEleve, false);
  EXPECT_FALSE(v.ButtonOK.Actif);
  // The note's box is kept in the view and changes nothing else.
  CliquerCaseEmail(o, v, v.CBTxtImpression, false);
  EXPECT_FALSE(v.CBTxtImpression.Coche);
  EXPECT_FALSE(v.ButtonOK.Actif);

  // Back from the addresses' fields with `texte` in field `champ`: an
  // address enables and ticks the others, none disables them (their tick
  // kept) and shows "Aucun"; OK follows, also when typed again while still
  // ticked.
  struct TSaisie {
    Integer Champ;
    const char* Texte;
    bool Actif;
  };
  for (const TSaisie& saisie : {TSaisie{0, "x@y.fr", true}, TSaisie{0, "", false}, TSaisie{2, "z@y.fr", true}}) {
    o.DefinirAdresses(saisie.Champ, saisie.Texte);
    AdressesAutresSaisies(o, v);
    EXPECT_EQ(bool(v.CBDestAutres.Actif), saisie.Actif) << saisie.Texte;
    EXPECT_TRUE(v.CBDestAutres.Coche) << saisie.Texte;
    EXPECT_EQ(bool(v.LabelAutreAucun.Visible), !saisie.Actif) << saisie.Texte;
    EXPECT_EQ(bool(v.ButtonOK.Actif), saisie.Actif) << saisie.Texte;
  }

  ChoisirModeEmail(v, ModeMailOuImprimer);
  EXPECT_FALSE(v.RBMailer.Coche);
  EXPECT_TRUE(v.RBMailerOuImprimer.Coche);
  EXPECT_FALSE(v.RBMailerEtImprimer.Coche);
}
