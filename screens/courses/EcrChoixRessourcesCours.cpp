#include "screens/courses/EcrChoixRessourcesCours.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/EcrSelec.h"
#include "screens/courses/SupDialoguesCours.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/SupSelection.h"

namespace {

constexpr const char* TitresParGenre[6] = {"SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
                                           "SupConstTd2",          "SupConstOptions1",       "SupConstSalles1"};

Integer OccurrencesSalle(Cardinal salle) {
  if (!Ressources()) return 0;
  XiEmpilerPosition(Ressources());
  const Integer n = XiLire(Ressources(), salle) && Ressources()->Genre == GenreSalle ? Integer(Ressources()->SlotA) : 0;
  XiDepilerPosition(Ressources());
  return n;
}

std::string NomRessource(Cardinal r) {
  if (!Ressources()) return "";
  XiEmpilerPosition(Ressources());
  std::string nom = XiLire(Ressources(), r) ? NomRessourceCourante() : "";
  XiDepilerPosition(Ressources());
  return nom;
}

}  // namespace

std::string CleTitreChoixRessources(Byte genre) { return genre < 6 ? TitresParGenre[genre] : ""; }

Integer OccurrencesDisponibles(Cardinal salle) {
  const Integer occurrences = OccurrencesSalle(salle);
  DonneesFicheCours* fiche = FicheDeUsage(UsageListesFiche());
  if (occurrences <= 1 || !fiche) return 0;
  const bool avecCours = !fiche->Cours.empty() && TableCours();
  const TypeDomaineHebdomadaire modifiables = ParametresTraitement()
                                                  ? ParametresTraitement()->DomaineModifiable(true)
                                                  : TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The weeks in which n more occurrences are still free, over the card's
  // courses: besides those the course holds, those the other courses placed
  // at its places hold in the same weeks.
  auto libres = [&](Integer n) {
    TypeDomaineHebdomadaire semaines;
    TGardeCours garde;
    TGardeRessourceCours gardeRessource;
    if (!LireRessourceCours(salle)) return semaines;
    for (Cardinal c : fiche->Cours) {
      if (!LireCours(c)) continue;
      const TypeDomaineHebdomadaire concernees = TableCours()->Semaines * modifiables;
      if (!concernees.EstVide()) semaines += SemainesLibresRessourceCours(false, concernees, n);
    }
    return semaines;
  };
  auto utilisees = [&](Integer s) {
    TypeDomaineHebdomadaire semaine;
    semaine.Inclure(s);
    return NombreEntreesSalleDansSemaines(salle, semaine);
  };
  return OccurrencesDisponiblesSalle(occurrences, avecCours, libres, utilisees);
}

std::vector<Cardinal> ChoisirRessourcesCours(Byte genre, const std::string& titre, bool multiple, const TRect& ancre) {
  std::vector<Cardinal> choisies;
  const Byte genreSelection = GenreSelectionDeRessource(genre);
  if (genreSelection == GS_Liste || !Ressources()) return choisies;
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(genreSelection, false, 0, true, 0, false);
  f->SetCaption(titre.empty() ? TraduireCle(CleTitreChoixRessources(genre)) : titre);
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  TOWKStringList* l = f->ListeSelection->Liste();
  l->SupprimerColonnes();
  auto nom = [f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne) return;
    const std::string texte = ligne->Rubrique ? TexteRubriqueSelection(Integer(ligne->Cle / BlocCleSelection))
                              : ligne->Element == 0 ? ""
                                                    : NomRessource(ligne->Element);
    DessinerTexteCellule(c, r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 2);
  };
  l->AjouterColonne("1", genre == GenreSalle ? 220 : 360, nullptr, nullptr, nom, nullptr);
  if (genre == GenreSalle) {
    auto occurrences = [f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
      const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
      TCanvas* c = liste->Canvas();
      c->FillRect(r);
      if (!ligne || ligne->Rubrique || OccurrencesSalle(ligne->Element) < 2) return;
      DessinerTexteCellule(c, r, 5, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                           TexteOccurrences(std::max<Integer>(1, ligne->Occurrences),
                                            OccurrencesDisponibles(ligne->Element)),
                           2);
    };
    auto saisie = [f](TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
      continuer = false;
      const Integer position = liste->LigneDonnee(row);
      const TypeLigneSelection* ligne = f->LigneTable(position);
      if (!ligne || ligne->Rubrique || OccurrencesSalle(ligne->Element) < 2) return;
      const Integer n = OccurrencesDisponibles(ligne->Element);
      if (n < 2) {
        AfficherMessageHook(8, TraduireCle("EcrLibreImpossibleDInsererPlusDUneOccurence"), "", MB_Ok);
        return;
      }
      std::string texte = std::to_string(std::max<Integer>(1, ligne->Occurrences));
      if (!EditerCelluleListe(liste, edtText, col, row, 3, true, false, nullptr, touche, texte)) return;
      Integer valeur = 1;
      if (!LireOccurrencesSaisies(texte, n, valeur)) {
        AfficherMessageHook(8, TraduireCleFormat("EcrLibreVeuillezSaisirUneValeurCompriseEntre", {n}),
                            TraduireCle("EcrLibreNbOccurenceTropEleve"), MB_Ok);
        return;
      }
      TableSelection().Ligne(position).Occurrences = valeur;
    };
    l->AjouterColonne("2", 40, nullptr, nullptr, occurrences, saisie);
  }
  TOWKOptions options{AvecModification};
  if (multiple) options.Include(AvecMultiSelec);
  f->ListeSelection->SetOWKOptions(options);
  TRect place = ancre;
  if (place.Width() <= 0) place = Application && Application->MainForm() ? Application->MainForm()->BoundsRect()
                                                                          : TRect(0, 0, 1024, 768);
  if (f->Afficher(place, NombreLignesVisiblesSelection()) != mrOk) return choisies;
  for (Integer i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
    if (const TypeLigneSelection* ligne = f->LigneTable(f->ListeSelection->LigneSelectionnee(i));
        ligne && !ligne->Rubrique && !ligne->LignePartition && ligne->Element != 0)
      for (Integer k = 0; k < std::max<Integer>(1, ligne->Occurrences); ++k) choisies.push_back(ligne->Element);
  return choisies;
}

Cardinal ChoisirMatiereCours(const TRect& ancre) {
  TRect place = ancre;
  if (place.Width() <= 0) place = Application && Application->MainForm() ? Application->MainForm()->BoundsRect()
                                                                          : TRect(0, 0, 1024, 768);
  std::vector<Cardinal> positions;
  if (ServicesSelection.ChoisirMatieres(false, positions, place) != mrOk || positions.empty() || !TableMatieres())
    return 0;
  return XiFicheALaPosition(TableMatieres(), positions.front(), IndexMatieres::NomCode);
}

void InstallerChoixRessourcesCours() {
  ServicesEdite.ChoisirRessources = [](Byte genre) { return ChoisirRessourcesCours(genre, "", true, TRect()); };
  ServicesEdite.ChoisirMatiere = [] { return ChoisirMatiereCours(TRect()); };
}

void DesinstallerChoixRessourcesCours() {
  ServicesEdite.ChoisirRessources = nullptr;
  ServicesEdite.ChoisirMatiere = nullptr;
}
