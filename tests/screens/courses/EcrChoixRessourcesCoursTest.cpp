// The pick lists of resources for courses: the occurrences a shared room
// still offers to the card's course, and the captions by kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/resources/CreationRessources.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/EcrChoixRessourcesCours.h"
#include "screens/courses/EcrSelec.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "screens/courses/InstallationEcransCours.h"
#include "viewmodel/courses/SupDialoguesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/SupSelection.h"

namespace ecrchoixressourcescourstest {

class ChoixRessourcesCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesEdite);
    hooks_.Keep(ServicesSelection);
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
};

TEST_F(ChoixRessourcesCours, UneSallePartageeOffreUnSurUn) {
  const Cardinal salle = Ressource(GenreSalle, "AMPHI", 4);
  const Cardinal simple = Ressource(GenreSalle, "S1");
  const Cardinal c = Cours(Semaines(1, 10));
  for (Integer i = 0; i < 3; ++i) ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  TEnsembleNumeros s;
  TableIndInsererTrie(c, s);
  SelectionnerCours(s, true);
  const Integer n = OccurrencesDisponibles(salle);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(TexteOccurrences(1, n), "1/1");
  Integer valeur = 1;
  EXPECT_FALSE(LireOccurrencesSaisies("2", n, valeur));
  // A room of one occurrence offers nothing to share.
  EXPECT_EQ(OccurrencesDisponibles(simple), 0);
  // The creation dialog's empty card: nothing used, all four.
  UsageListesFiche() = 1;
  EXPECT_EQ(OccurrencesDisponibles(salle), 4);
  UsageListesFiche() = 0;
}

// In the rooms' pick list of the card, the shared room's number column is
// entered in place: a number above the occurrences still free is refused
// with the range message naming that count (the row keeps its number);
// one that fits is kept and given back as many times.
TEST_F(ChoixRessourcesCours, LeNombreDOccurrencesTropEleveEstRefuse) {
  std::vector<std::pair<std::string, std::string>> messages;
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
    return cle == "EcrLibreVeuillezSaisirUneValeurCompriseEntre" ? "entre 1 et %d" : cle;
  });
  hooks_.Replace(AfficherMessageHook, [&messages](Integer, const std::string& texte, const std::string& titre, Integer) {
    messages.push_back({texte, titre});
    return ID_OK;
  });
  const Cardinal salle = Ressource(GenreSalle, "AMPHI", 4);
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  TEnsembleNumeros s;
  TableIndInsererTrie(c, s);
  SelectionnerCours(s, true);
  ASSERT_EQ(OccurrencesDisponibles(salle), 3);
  ReglagesSelection(GS_Salles).ExtraitsUniquement = 0;

  auto taper = [](const char* texte) {
    Application->QueueCall([texte] {
      if (TChampsSaisieSimple* champ = ChampsSaisieSimple()) {
        champ->SetText(texte);
        champ->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
      }
    });
  };
  bool vu = false;
  std::string apresRefus;
  std::function<void(int)> piloter = [&](int attente) {
    Application->QueueCall([&, attente] {
      TFicheSelection* f = FicheSelectionExistante();
      if (!f || !f->Visible()) {
        if (attente > 0) piloter(attente - 1);
        return;
      }
      vu = true;
      TOWKCustomList* l = f->ListeSelection->Liste();
      // The number column: the one with an entry of its own.
      Integer colonne = -1;
      const TColonnesListe& colonnes = l->Colonnes();
      for (Integer x = 0; x < colonnes.NombreAffichees() && colonne < 0; ++x)
        if (const TypeColonne* t = colonnes.Colonne(colonnes.NumeroAffichee(x + 1)); t && t->Edition && t->Editable)
          colonne = x;
      ASSERT_GE(colonne, 0);
      for (Integer r = l->FixedRows(); r < l->RowCount(); ++r) {
        const TypeLigneSelection* ligne = f->LigneTable(l->LigneDonnee(r));
        if (!ligne || ligne->Element != salle) continue;
        taper("4");
        l->EditionModification({colonne, r});
        apresRefus = std::to_string(f->LigneTable(l->LigneDonnee(r))->Occurrences);
        taper("2");
        l->EditionModification({colonne, r});
        f->ListeSelection->SelectionnerLigne(l->LigneDonnee(r));
        f->ListeSelectionSurSelection(f);
        f->BoutonValiderClick(f);
      }
      if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
    });
  };
  piloter(3000);
  const std::vector<Cardinal> choisies = ChoisirRessourcesCours(GenreSalle, "", true, TRect());
  InitialiserReglagesSelection();
  ASSERT_TRUE(vu);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, "entre 1 et 3");
  EXPECT_EQ(messages[0].second, "EcrLibreNbOccurenceTropEleve");
  EXPECT_NE(apresRefus, "4");
  EXPECT_EQ(choisies, (std::vector<Cardinal>{salle, salle}));
}

// The occurrences other courses placed at the card course's places hold in
// its weeks are not offered; those elsewhere or in other weeks are, and a
// count free in some of the course's weeks is offered.
TEST_F(ChoixRessourcesCours, OtherCoursesAtTheSamePlacesHoldTheirOccurrences) {
  const Cardinal salle = Ressource(GenreSalle, "AMPHI", 4);
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 10)));
  FixerEtat(c, EC_Place, 10);
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  struct Cas {
    Integer debut, fin;  // the other course's weeks
    Cardinal place;      // and its place (the card's course: 10 and 11)
    Integer attendu;
  };
  for (const Cas& cas : {Cas{1, 10, 11, 1}, Cas{5, 6, 9, 3}, Cas{1, 10, 40, 3}, Cas{11, 20, 11, 3}}) {
    SCOPED_TRACE(cas.place);
    const Cardinal autre = Cours(Semaines(cas.debut, cas.fin));
    for (Integer i = 0; i < 2; ++i) ASSERT_TRUE(AjouterRessourceAuCours(autre, salle, Semaines(cas.debut, cas.fin)));
    FixerEtat(autre, EC_Place, cas.place);
    TEnsembleNumeros s;
    TableIndInsererTrie(c, s);
    SelectionnerCours(s, true);
    EXPECT_EQ(OccurrencesDisponibles(salle), cas.attendu);
    FixerEtat(autre, EC_NonPlace);
  }
}

// The card's subject pick answers the subject at the position chosen in the
// subjects' list (one at a time), and nothing when the list is closed or
// nothing is chosen.
TEST_F(ChoixRessourcesCours, LaMatiereChoisieEstCelleDeLaPositionChoisie) {
  const Cardinal attendue = 4;
  const Cardinal position = XiPositionDeFiche(TableMatieres(), attendue, IndexMatieres::NomCode);
  ASSERT_NE(position, 0u);
  struct Cas {
    Integer resultat;
    std::vector<Cardinal> positions;
    Cardinal matiere;
  };
  for (const Cas& cas : {Cas{1, {position}, attendue}, Cas{2, {position}, 0}, Cas{1, {}, 0}}) {
    bool multiple = true;
    ServicesSelection.ChoisirMatieres = [&](bool m, std::vector<Cardinal>& positions, const TRect& place) {
      multiple = m;
      EXPECT_GT(place.Width(), 0);
      positions = cas.positions;
      return cas.resultat;
    };
    EXPECT_EQ(ServicesEdite.ChoisirMatiere(), cas.matiere) << cas.resultat;
    EXPECT_FALSE(multiple);
  }
}

// The columns by kind: the rooms' site only with sites, the hours beside
// the name unless an extraction dialog picks.
TEST(ChoixRessourcesCoursColonnes, ParGenre) {
  auto cles = [](const TPlanChoixRessources& p) {
    std::vector<std::string> c;
    for (const TColonneChoix& x : p.Colonnes) c.push_back(x.Cle + ":" + std::to_string(x.Largeur) + ":" + x.Titre);
    return c;
  };
  using V = std::vector<std::string>;
  struct Cas {
    Byte genre;
    bool extraction, sites;
    Integer options;
    V colonnes;
  } cas[] = {
      {GenreSalle, false, false, 15, V{"1:220:EcrLibreNom", "3:60:EcrLibreGroupe/Capac", "4:40:EcrLibreNb", "5:45:EcrLibreOcc"}},
      {GenreSalle, false, true, 15,
       V{"1:220:EcrLibreNom", "2:80:EcrLibreSite", "3:60:EcrLibreGroupe/Capac", "4:40:EcrLibreNb", "5:45:EcrLibreOcc"}},
      {GenreClasse, false, false, 15, V{"1:360:EcrLibreNom", "2:140:"}},
      {GenreClasse, true, false, 10, V{"1:360:EcrLibreNom"}},
      {GenrePartieTD, true, false, 10, V{"1:400:EcrLibreNom"}},
      {GenrePartieOption, false, false, 15, V{"1:400:EcrLibreNom", "2:140:"}},
      {GenreProfesseur, true, false, 10, V{"1:360:EcrLibreNom"}},
      {GenreProfesseur, false, false, 15, V{"1:360:EcrLibreNom", "2:140:"}},
      {GenreGroupe, false, false, 10, V{"1:360:EcrLibreNom"}},
  };
  for (const Cas& c : cas) {
    const TPlanChoixRessources p = PlanChoixRessourcesCours(c.genre, c.extraction, c.sites);
    EXPECT_EQ(p.OptionsGrille, c.options) << int(c.genre) << c.extraction;
    EXPECT_EQ(cles(p), c.colonnes) << int(c.genre) << c.extraction << c.sites;
  }
  EXPECT_EQ(cles(PlanChoixRessourcesPlanning(GenreSalle)), (V{"1:260:", "2:70:"}));
  EXPECT_EQ(cles(PlanChoixRessourcesPlanning(GenrePartieTD)), (V{"1:400:"}));
  EXPECT_EQ(cles(PlanChoixRessourcesPlanning(GenreProfesseur)), (V{"1:260:"}));
}

// The planning frame's pick list of each kind: no headings, horizontal
// lines only, the name column (rooms with their capacity).
TEST(ChoixRessourcesCoursColonnes, LesColonnesDuPlanningParGenre) {
  using V = std::vector<std::string>;
  const std::pair<Byte, V> cas[] = {
      {GenreSalle, V{"1:260:0", "2:70:2"}}, {GenreClasse, V{"1:360:0"}},      {GenrePartieTD, V{"1:400:0"}},
      {GenrePartieOption, V{"1:400:0"}},    {GenreProfesseur, V{"1:260:0"}}, {GenreGroupe, V{"1:260:0"}},
  };
  for (const auto& [genre, colonnes] : cas) {
    const TPlanChoixRessources p = PlanChoixRessourcesPlanning(genre);
    V vues;
    for (const TColonneChoix& c : p.Colonnes) {
      vues.push_back(c.Cle + ":" + std::to_string(c.Largeur) + ":" + std::to_string(int(c.Contenu)));
      EXPECT_TRUE(c.Titre.empty()) << int(genre);
    }
    EXPECT_EQ(vues, colonnes) << int(genre);
    EXPECT_EQ(p.OptionsGrille, 10) << int(genre);
    EXPECT_EQ(p.Entete, EC_Aucune) << int(genre);
  }
}

// The planning's pick list shown for each kind, over no course card even
// with one open: the kind's caption, "Fermer", no heading row, its
// columns, the toggle hidden, laid over the main window (at its top, 50
// pixels in); the resource picked given back once.
TEST_F(ChoixRessourcesCours, LaListeDuPlanningParGenre) {
  const Cardinal salle = Ressource(GenreSalle, "AMPHI", 4);
  const Cardinal classe = Ressource(GenreClasse, "C1");
  const Cardinal prof = Ressource(GenreProfesseur, "Dupont");
  const Cardinal groupe = Ressource(GenreGroupe, "G1");
  const Cardinal c = Cours(Semaines(1, 10));
  TEnsembleNumeros selection;
  TableIndInsererTrie(c, selection);
  SelectionnerCours(selection, true);
  TForm* principale = NewForm<TForm>();
  principale->SetBounds(100, 80, 1000, 800);
  TCustomForm* avant = Application->MainForm();
  Application->SetMainForm(principale);
  struct Cas {
    Byte Genre;
    Cardinal Ressource;
    const char* Titre;
    std::vector<std::string> Colonnes;
  };
  const Cas cas[] = {{GenreSalle, salle, "SupConstSalles1", {"1:260", "2:70"}},
                     {GenreClasse, classe, "SupConstDiplomes2", {"1:360"}},
                     {GenreProfesseur, prof, "SupConstEnseignants1", {"1:260"}},
                     {GenreGroupe, groupe, "SupConstRegroupements1", {"1:260"}}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(int(k.Genre));
    ReglagesSelection(GenreSelectionDeRessource(k.Genre)).ExtraitsUniquement = 0;
    bool vu = false, planning = false, bascule = true, contexte = true;
    std::string titre, fermer;
    std::vector<std::string> colonnes;
    Integer fixes = -1, gauche = 0, haut = 0;
    std::function<void(Integer)> piloter = [&](Integer attente) {
      Application->QueueCall([&, attente] {
        TFicheSelection* f = FicheSelectionExistante();
        if (!f || !f->Visible()) {
          if (attente > 0) piloter(attente - 1);
          return;
        }
        vu = true;
        planning = f->ModePlanning;
        contexte = f->ContexteCours;
        bascule = f->BoutonBascule->Visible();
        titre = f->Caption();
        fermer = f->BoutonAnnuler->Caption();
        fixes = f->ListeSelection->FixedRows();
        gauche = f->Left();
        haut = f->Top();
        const TColonnesListe& l = f->ListeSelection->Liste()->Colonnes();
        for (Integer x = 1; x <= l.NombreAffichees(); ++x)
          if (const TypeColonne* t = l.Colonne(l.NumeroAffichee(x)))
            colonnes.push_back(t->Nom + ":" + std::to_string(t->Largeur));
        TBitmap image;
        EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));  // every column painted
        for (Integer ligne = 1; ligne <= f->ListeSelection->RowCount() - f->ListeSelection->FixedRows(); ++ligne)
          if (const TypeLigneSelection* l = f->LigneTable(ligne); l && l->Element == k.Ressource) {
            f->ListeSelection->SelectionnerLigne(ligne);
            break;
          }
        f->ListeSelectionSurSelection(f);
        f->BoutonValiderClick(f);
        if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
      });
    };
    piloter(3000);
    const std::vector<Cardinal> choisies = ChoisirRessourcesPlanning(k.Genre, "", true);
    EXPECT_TRUE(vu);
    EXPECT_TRUE(planning);
    EXPECT_FALSE(contexte);
    EXPECT_FALSE(bascule);
    EXPECT_EQ(titre, TraduireCle(k.Titre));
    EXPECT_EQ(fermer, TraduireCle("SupConstFermer"));
    EXPECT_EQ(fixes, 0);
    EXPECT_EQ(colonnes, k.Colonnes);
    EXPECT_EQ(gauche, 150);
    EXPECT_EQ(haut, 80);
    // A shared room given once: the planning shows rooms, not occurrences.
    EXPECT_EQ(choisies, std::vector<Cardinal>{k.Ressource});
  }
  // A caption of the caller's replaces the kind's.
  std::string titre;
  std::function<void(Integer)> fermer = [&](Integer attente) {
    Application->QueueCall([&, attente] {
      TFicheSelection* f = FicheSelectionExistante();
      if (f && f->Visible()) {
        titre = f->Caption();
        f->SetModalResult(mrCancel);
      } else if (attente > 0) {
        fermer(attente - 1);
      }
    });
  };
  fermer(3000);
  EXPECT_TRUE(ChoisirRessourcesPlanning(GenreProfesseur, "Ajouter", true).empty());
  EXPECT_EQ(titre, "Ajouter");
  Application->SetMainForm(avant);
  delete principale;
  InitialiserReglagesSelection();
}

TEST(ChoixRessourcesCoursColonnes, LaCapaciteDUneSalle) {
  testsupport::HookGuard hooks(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  EXPECT_EQ(TexteCapaciteChoix(1, 30, false), "30");
  EXPECT_EQ(TexteCapaciteChoix(1, 0, false), " - ");
  EXPECT_EQ(TexteCapaciteChoix(4, 30, false), "SupConstGr.2 (4)");
  EXPECT_EQ(TexteCapaciteChoix(4, 30, true), "30");
}

// The name column: the placeholder, a teacher's full name, a part with its
// code, a group without members in red, a room too small.
TEST_F(ChoixRessourcesCours, LeNomDesLignes) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  // The rooms' nameless placeholder, made with the base.
  Cardinal aucune = 0;
  for (Cardinal r = 1; r <= XiNombreFiches(Ressources()) && aucune == 0; ++r)
    if (XiLire(Ressources(), r) && Ressources()->Genre == GenreSalle && Ressources()->Nom[0] == 0) aucune = r;
  ASSERT_NE(aucune, 0u);
  const Cardinal salle = Ressource(GenreSalle, "S1");
  const Cardinal groupe = Ressource(GenreGroupe, "G1");
  const Cardinal prof = Ressource(GenreProfesseur, "Dupont");
  TypeLigneSelection l;
  l.Selectionnable = true;
  l.Element = aucune;
  EXPECT_EQ(NomLigneChoixRessources(l, GenreSalle).Texte, "SupConstAucune1");
  l.Element = prof;
  EXPECT_EQ(NomLigneChoixRessources(l, GenreProfesseur).Texte, "Dupont");
  l.Element = groupe;
  EXPECT_EQ(NomLigneChoixRessources(l, GenreGroupe).Couleur, TNomLigneChoix::Rouge);
  l.Element = salle;
  l.Capacite = -1;
  TNomLigneChoix n = NomLigneChoixRessources(l, GenreSalle);
  EXPECT_EQ(n.Texte, "S1");
  EXPECT_TRUE(n.CapaciteInsuffisante);
  EXPECT_EQ(n.Couleur, TNomLigneChoix::Normale);
  l.Selectionnable = false;
  EXPECT_EQ(NomLigneChoixRessources(l, GenreSalle).Couleur, TNomLigneChoix::Grisee);
  TypeLigneSelection rubrique;
  rubrique.Rubrique = true;
  EXPECT_FALSE(NomLigneChoixRessources(rubrique, GenreSalle).Texte.empty());
  TypeLigneSelection options;
  options.LignePartition = true;
  n = NomLigneChoixRessources(options, GenrePartieOption);
  EXPECT_EQ(n.Texte, "    SupConstOptions_...5");
  EXPECT_TRUE(n.Gras && n.Italique);
}

// A protected room: its owner's initials and a green dot for its owner, a
// red one for another user; an open room has neither.
TEST_F(ChoixRessourcesCours, UneSalleProtegeeMontreSonProprietaire) {
  const Cardinal salle = Ressource(GenreSalle, "Labo");
  const Cardinal ouverte = Ressource(GenreSalle, "S1");
  ASSERT_TRUE(XiLire(Ressources(), salle));
  Ressources()->SlotB = 1;
  EcrireChaineCourte(Ressources()->Proprietaire, 3, "ABC");
  XiModifier(Ressources());
  TypeLigneSelection l;
  l.Selectionnable = true;
  l.Element = ouverte;
  EXPECT_FALSE(NomLigneChoixRessources(l, GenreSalle).AvecProprietaire);
  l.Element = salle;
  const std::string code = CodeUtilisateurConnecte;
  CodeUtilisateurConnecte = "ABC";
  TNomLigneChoix n = NomLigneChoixRessources(l, GenreSalle);
  EXPECT_TRUE(n.AvecProprietaire);
  EXPECT_TRUE(n.SalleModifiable);
  EXPECT_EQ(n.Proprietaire, "ABC");
  EXPECT_EQ(n.Texte, "Labo");
  CodeUtilisateurConnecte = "ZZZ";  // not an administrator, not the owner
  n = NomLigneChoixRessources(l, GenreSalle);
  CodeUtilisateurConnecte = code;
  EXPECT_TRUE(n.AvecProprietaire);
  EXPECT_FALSE(n.SalleModifiable);
}

// The hours of the card's subject a class has: its courses of that subject
// over their weeks (a placed one within the working weeks unless annual).
TEST_F(ChoixRessourcesCours, LesHeuresDeLaMatiereDUneClasse) {
  const Cardinal classe = Ressource(GenreClasse, "C1");
  auto cours = [&](Cardinal matiere) {
    EXPECT_TRUE(CreerCours(matiere, 2, 0, false, Semaines(1, 10), Semaines(1, 10)));
    const Cardinal c = CoursCourant();
    EXPECT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
    return c;
  };
  const Cardinal a = cours(2), b = cours(2);
  cours(3);
  // Two places an hour: an hour a week, ten weeks each.
  EXPECT_EQ(MinutesMatiereRessource(classe, 2, true), 2 * 600);
  EXPECT_EQ(MinutesMatiereRessource(classe, 3, true), 600);
  EXPECT_EQ(MinutesMatiereRessource(classe, 1, true), 0);  // the nameless subject
  FixerEtat(b, EC_Place, 0);
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 4));
  EXPECT_EQ(MinutesMatiereRessource(classe, 2, false), 600 + 240);
  EXPECT_EQ(MinutesMatiereRessource(classe, 2, true), 2 * 600);
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
  EXPECT_EQ(MinutesCoursSurSemainesModifiables(a), 600);
}

// The rooms' pick list shown over the card: its columns, a heading row, and
// the room of the row picked.
TEST_F(ChoixRessourcesCours, LaListeDesSallesMontreeEtChoisie) {
  ASSERT_TRUE(CreerRessource(GenreSalle, "", "S1", 0, false, 0, ""));
  const Cardinal s1 = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRessource(GenreSalle, "", "S2", 0, false, 0, ""));
  const Cardinal c = Cours(Semaines(1, 10));
  TEnsembleNumeros selection;
  TableIndInsererTrie(c, selection);
  SelectionnerCours(selection, true);
  Integer colonnes = 0, fixes = -1;
  bool vu = false;
  std::function<void(Integer)> piloter = [&](Integer attente) {
    Application->QueueCall([&, attente] {
      TFicheSelection* f = FicheSelectionExistante();
      if (f && f->Visible()) {
        vu = true;
        colonnes = f->ListeSelection->Liste()->NombreColonnes();
        fixes = f->ListeSelection->FixedRows();
        TBitmap image;
        EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));  // every column painted
        for (Integer ligne = 1; ligne <= f->ListeSelection->RowCount() - f->ListeSelection->FixedRows(); ++ligne) {
          const TypeLigneSelection* l = f->LigneTable(ligne);
          if (l && l->Element == s1) {
            f->ListeSelection->SelectionnerLigne(ligne);
            break;
          }
        }
        f->ListeSelectionSurSelection(f);
        f->BoutonValiderClick(f);
        if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
      } else if (attente > 0) {
        piloter(attente - 1);
      }
    });
  };
  piloter(3000);
  const std::vector<Cardinal> choisies = ChoisirRessourcesCours(GenreSalle, "", false, TRect());
  EXPECT_TRUE(vu);
  EXPECT_EQ(colonnes, 4);  // no sites in this base
  EXPECT_EQ(fixes, 1);
  EXPECT_EQ(choisies, std::vector<Cardinal>{s1});

  // The teachers' list, painted with its hours beside the one course.
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "", "Dupont", 0, false, 0, ""));
  bool peinte = false;
  colonnes = 0;
  std::function<void(Integer)> peindre = [&](Integer attente) {
    Application->QueueCall([&, attente] {
      TFicheSelection* f = FicheSelectionExistante();
      if (f && f->Visible()) {
        colonnes = f->ListeSelection->Liste()->NombreColonnes();
        TBitmap image;
        peinte = HandleFromWnd(f->Handle())->PaintTo(image);
        f->SetModalResult(mrCancel);
      } else if (attente > 0) {
        peindre(attente - 1);
      }
    });
  };
  peindre(3000);
  EXPECT_TRUE(ChoisirRessourcesCours(GenreProfesseur, "", true, TRect()).empty());
  EXPECT_TRUE(peinte);
  EXPECT_EQ(colonnes, 2);
}

// The heading's toggle button of the class and teacher pick lists: a click
// switches the user's mode, the heading's text and the hours follow.
TEST_F(ChoixRessourcesCours, LeBoutonDeLEnteteBasculeLeMode) {
  const Cardinal classe = Ressource(GenreClasse, "C1");
  ASSERT_TRUE(CreerCours(2, 2, 0, false, Semaines(1, 10), Semaines(1, 10)));
  const Cardinal c = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
  FixerEtat(c, EC_Place, 0);
  Ressource(GenreClasse, "C2");  // one the course has not
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "", "Dupont", 0, false, 0, ""));
  TEnsembleNumeros selection;
  TableIndInsererTrie(c, selection);
  SelectionnerCours(selection, true);
  TParametresUtilisateur* p = ParametresUtilisateur();
  ASSERT_NE(p, nullptr);
  const Byte volume = p->Valeurs().ModeCalculVolumeHoraire;
  const bool occupation = p->Valeurs().OccupationAnnuelle;
  const TypeDomaineHebdomadaire travail = p->Valeurs().DomaineTravail;
  p->ModifierModeCalculVolumeHoraire(1);
  p->ModifierOccupationAnnuelle(true);
  p->ModifierDomaineTravail(Semaines(1, 4));
  struct Cas {
    Byte Genre;
    TypeEnteteChoix Entete;
    const char *Avant, *Apres;
  };
  const Cas cas[] = {{GenreClasse, EC_Volume, "EcrLibreVolumeHoraireAnnuel", "EcrLibreVolumeHorairePeriode"},
                     {GenreProfesseur, EC_OccupationRessource, "EcrLibreOccupationAnnuelle",
                      "EcrLibreOccupationPeriode"}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(int(k.Genre));
    std::string avant, apres;
    bool visible = false, peinte = false;
    TRect bouton, cellule;
    std::function<void(Integer)> piloter = [&](Integer attente) {
      Application->QueueCall([&, attente] {
        TFicheSelection* f = FicheSelectionExistante();
        if (!f || !f->Visible()) {
          if (attente > 0) piloter(attente - 1);
          return;
        }
        TBitmap image;
        HandleFromWnd(f->Handle())->PaintTo(image);
        visible = f->BoutonBascule->Visible();
        bouton = f->BoutonBascule->BoundsRect();
        cellule = f->ListeSelection->RectangleCellule(1, 0);
        avant = TexteEnteteChoix(k.Entete);
        f->BoutonBascule->Click();
        apres = TexteEnteteChoix(k.Entete);
        peinte = HandleFromWnd(f->Handle())->PaintTo(image);  // the hours in the new mode
        f->SetModalResult(mrCancel);
      });
    };
    piloter(3000);
    EXPECT_TRUE(ChoisirRessourcesCours(k.Genre, "", true, TRect()).empty());
    EXPECT_TRUE(visible);
    EXPECT_EQ(bouton.Width(), 17);
    EXPECT_EQ(bouton.Height(), 17);
    EXPECT_EQ(bouton.Right, cellule.Right);
    EXPECT_EQ(bouton.Top, cellule.Top);
    EXPECT_EQ(avant, TraduireCle(k.Avant));
    EXPECT_EQ(apres, TraduireCle(k.Apres));
    EXPECT_TRUE(peinte);
  }
  EXPECT_FALSE(VolumesAnnuelsSelection());
  EXPECT_FALSE(p->Valeurs().OccupationAnnuelle);
  // The class's hours now within the working weeks.
  EXPECT_EQ(MinutesMatiereRessource(classe, 2, VolumesAnnuelsSelection()), 240);
  // The rooms' list has no toggle; another preparation hides it.
  EXPECT_FALSE(BasculeEnteteChoix(EC_Colonnes));
  EXPECT_FALSE(BasculerModeEnteteChoix(EC_Colonnes));
  p->ModifierModeCalculVolumeHoraire(volume);
  p->ModifierOccupationAnnuelle(occupation);
  p->ModifierDomaineTravail(travail);
  TFicheSelection* f = FicheSelectionExistante();
  ASSERT_NE(f, nullptr);
  f->Preparer(GS_Salles, false, 0, true, 1, false);
  EXPECT_FALSE(f->BoutonBascule->Visible());
  InitialiserReglagesSelection();
}

TEST(ChoixRessourcesCoursTitres, ParGenre) {
  EXPECT_EQ(CleTitreChoixRessources(GenreProfesseur), "SupConstEnseignants1");
  EXPECT_EQ(CleTitreChoixRessources(GenreSalle), "SupConstSalles1");
  EXPECT_EQ(CleTitreChoixRessources(9), "");
}

}  // namespace ecrchoixressourcescourstest
