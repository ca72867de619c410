// The resource lists' actions on their selection (see the header).
#include "display/lists/ActionsListes.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "display/ConfirmationsSuppression.h"
#include "framework/Traduction.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/SelectionListe.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/SelectionListes.h"

// Panels are numbered from 1; the hit tests below look only at number 2 and up.
TPanneauxGrilleZoom PanneauxGrilleZoom;
// Replaceable source of the cursor's screen position. The point starts at zero, so the default
// answers (0, 0) when GetCursorPos fills in nothing.
THook<TPoint()> PositionCurseurEcranHook{[] {
  TPoint p{};
  GetCursorPos(p);
  return p;
}};
// While true, DessinerLigneAjouter draws nothing.
bool PlusieursPartiesAffichees = false;

namespace {

using I = IndexRelationsRessources;

std::string Nombre(Integer n) { return std::to_string(n); }
std::string T(const char* cle) { return TraduireCle(cle); }

void Informer(const std::string& texte) { AfficherMessage(true, texte, "", GMS_Information, BMS_Ok); }
// Only an explicit Yes counts; any other result of the dialogue is a refusal.
bool Demander(const std::string& texte) {
  return AfficherMessage(true, texte, "", GMS_Confirmation, BMS_Oui | BMS_Non) == RM_Oui;
}

// Builds a table of its own from the vector, so a callee that alters its argument leaves the
// caller's vector intact.
TEnsembleNumeros VersTable(const std::vector<Cardinal>& elements) {
  TEnsembleNumeros t;
  for (Cardinal e : elements) TableIndInsererTrie(e, t);
  return t;
}

// False when the table is absent, the number is 0 or the copy fails. Callers pass a zeroed record
// and use it only on true.
bool LireRelation(Cardinal relation, TFicheRelationRessource& fiche) {
  return RelationsRessources() && relation != 0 && XiCopierFiche(RelationsRessources(), relation, &fiche);
}

// The current list's control, nullptr when the list has none.
TQSSkinListe* ControleListe(Byte typeListe) {
  IAffichageListe* liste = InfosListes[typeListe].Liste;
  return liste ? liste->Liste() : nullptr;
}

// Whether the screen point lies in the rectangle (right and bottom out).
bool Dans(const TRect& r, const TPoint& p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// The extra panels (2 and up) under the cursor.
std::vector<Integer> PanneauxSousCurseur() {
  std::vector<Integer> panneaux;
  const Integer n = PanneauxGrilleZoom.Nombre();
  // With fewer than two panels there is no extra one, so the cursor is not even read.
  if (n < 2) return panneaux;
  const TPoint curseur = PositionCurseurEcranHook();
  // The bound is inclusive because numbers start at 1: with Nombre() at 3, panels 2 and 3 are
  // tested. Overlapping rectangles can give several hits.
  for (Integer p = 2; p <= n; ++p)
    if (Dans(PanneauxGrilleZoom.RectangleEcran(p), curseur)) panneaux.push_back(p);
  return panneaux;
}

// The courses of the group that the current user may not change.
Integer CoursProtegesDuGroupe(Cardinal groupe) {
  Integer n = 0;
  // The callback answers false whether or not the course is protected; the count relies on the
  // walk going on after that answer.
  ServicesCompositionGroupes.ParcourirCoursDeRessource(groupe, [&n](Cardinal cours) {
    if (ServicesCompositionGroupes.AccesAuCoursProtege(cours)) ++n;
    return false;
  });
  return n;
}

// Common ending of a successful addition or removal of a component. The caller passes the count of
// protected courses it took before the change; a count of 0 shows no message, and an open course
// record is rebuilt in either case.
void ApresChangementComposante(Integer proteges) {
  SignalerModificationDonnees();
  AfficherMessageCoursProteges(
      proteges, T(proteges > 1 ? Q_CLE_TRADUCTION("SupAffGroupeIlA") : Q_CLE_TRADUCTION("SupAffGroupeIlsOnt")) + " " +
                    T(Q_CLE_TRADUCTION("SupAffGroupeConserverLesComposantes")));
  if (DonneesFicheCours* fiche = FicheCoursCourante()) ReconstruireFicheCours(*fiche);
}

}  // namespace

// --- deleting ------------------------------------------------------------------------------

TBilanSuppression ClasserSelectionSuppression(const TypeTableIndices& selection, Byte typeListe) {
  // Sorts each selected relation into one outcome at most. When either table is absent the result
  // stays empty, which the caller sees as nothing to report and nothing to delete.
  TBilanSuppression bilan;
  if (!RelationsRessources() || !Ressources()) return bilan;
  // The loop moves the current relation and the current resource, so both tables are guarded for
  // the whole function.
  TGardePosition relations(UniteRelationsRessources);
  TGardePosition ressources(UniteRessources);
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const Cardinal relation = selection.Elements[i];
    TFicheRelationRessource fiche{};
    // AllerRessourceDeRelation makes the relation's resource current, and the tests below, which
    // take no argument, read that one. A relation that can't be read or followed is counted
    // nowhere.
    if (!LireRelation(relation, fiche) || !AllerRessourceDeRelation(relation)) continue;
    // The first matching test wins, so a resource both protected and in use counts once, under
    // Protegees, and the totals never overlap.
    if (GroupeDeSalleCourante() != 0) {
      ++bilan.SallesDeGroupe;
    } else if (RessourceInaccessible()) {
      // In the groups list the use test further down is never reached: a group in use is still
      // deletable, provided it is accessible.
      ++bilan.Protegees;
    } else if (typeListe == TypeListeGroupes) {
      // Different kinds on the two sides mark a link from a group to a component, to be detached;
      // equal kinds mark the group's own line, to be deleted.
      if (fiche.Genre1 != fiche.Genre2)
        bilan.Composantes.push_back(relation);
      else
        bilan.Supprimables.push_back(relation);
    } else if (EstRessourceUtilisee()) {
      ++bilan.Utilisees;
    } else {
      bilan.Supprimables.push_back(relation);
    }
  }
  // std::unique drops only neighbouring duplicates, hence the sort first: 7, 3, 7 becomes 3, 7, 7
  // and then 3, 7.
  std::sort(bilan.Supprimables.begin(), bilan.Supprimables.end());
  bilan.Supprimables.erase(std::unique(bilan.Supprimables.begin(), bilan.Supprimables.end()),
                           bilan.Supprimables.end());
  return bilan;
}

// Builds one piece of text for each non-zero count. With all counts at zero the result is empty,
// and SupprimerSelectionRessources relies on that to skip the message.
std::string TexteBilanSuppression(const TBilanSuppression& b) {
  std::string texte;
  if (b.SallesDeGroupe > 0)
    texte += Nombre(b.SallesDeGroupe) + " " +
             T(b.SallesDeGroupe == 1 ? Q_CLE_TRADUCTION("SupAffRessourceSalleAppartientAGroupe")
                                     : Q_CLE_TRADUCTION("SupAffRessourceSallesAppartientAGroupe")) +
             "\r\n";
  // The protected resources are reported whether or not rooms of a group
  // were found too.
  if (b.Protegees > 0) {
    texte += T(Q_CLE_TRADUCTION("SupConstVous_navez_pas_de_droit_daccés_sur8")) + " " + Nombre(b.Protegees) + " ";
    texte += b.Protegees == 1
                 ? T(Q_CLE_TRADUCTION("SupAffRessource")) + T(Q_CLE_TRADUCTION("SupAffRessourceProtegee"))
                 : T(Q_CLE_TRADUCTION("SupAffRessources")) + T(Q_CLE_TRADUCTION("SupAffRessourceProtegees"));
    // The line break is added only when the used resources follow: 2 protected and 1 used give two
    // lines, 2 protected alone give one with no trailing break.
    if (b.Utilisees > 0) texte += "\r\n";
  }
  if (b.Utilisees > 0)
    texte += Nombre(b.Utilisees) + " " +
             (b.Utilisees == 1 ? T("SupAffRessource") + " " + T(Q_CLE_TRADUCTION("SupAffRessourceUtilisee"))
                               : T("SupAffRessources") + " " + T(Q_CLE_TRADUCTION("SupAffRessourceUtilisees")));
  return texte;
}

void SupprimerSelectionRessources(const TypeTableIndices& selection) {
  if (selection.NombreElements == 0 || !RelationsRessources() || !Ressources()) return;
  // Read once, so the classification, the question and the later cleaning of the selection all
  // speak of the same list even if the current one changes meanwhile.
  const Byte typeListe = TypeListeCourante;
  const TBilanSuppression bilan = ClasserSelectionSuppression(selection, typeListe);
  const std::string rapport = TexteBilanSuppression(bilan);
  // The exclusions are announced before the question, so the user knows what will be left out when
  // he answers.
  if (!rapport.empty()) Informer(rapport);

  if (!bilan.Supprimables.empty()) {
    const std::string question =
        typeListe == TypeListeGroupes
            ? T(Q_CLE_TRADUCTION("SupAffRessourceTousRegroupementsSupprimes")) + "\r\n\r\n" +
                  T(Q_CLE_TRADUCTION("SupAffRessourceConfirmezSuppressionRegroupements"))
            : T(Q_CLE_TRADUCTION("SupConstVoulez-vous_supprimer_la_sélection_?8"));
    if (Demander(question)) {
      // A separate table is handed over because the deletion changes the set it receives.
      TEnsembleNumeros supprimables = VersTable(bilan.Supprimables);
      SupprimerTableauRessources(supprimables);
    }
  } else if (bilan.Composantes.size() == 1) {
    TEnsembleNumeros composantes = VersTable(bilan.Composantes);
    ConfirmerRetraitComposantes(composantes);
  } else {
    for (Cardinal lien : bilan.Composantes) {
      TFicheRelationRessource fiche{};
      if (LireRelation(lien, fiche)) SoustraireComposanteDuGroupe(fiche.Ressource2, fiche.Ressource1);
    }
  }

  // What is left of the old selection is selected again.
  const std::vector<Cardinal> ancienne(selection.Elements, selection.Elements + selection.NombreElements);
  // The control may be missing. The stored selections are then still cleaned below; only the calls
  // that touch the control are skipped.
  TQSSkinListe* controle = ControleListe(typeListe);
  if (controle) ServicesListesGrille.ViderSelection(controle);
  // A reference, not a copy: the removals below act on the list's stored selection itself.
  TypeTableIndices& affichee = InfosListes[typeListe].SelectionAffichee;
  {
    TGardePosition relations(UniteRelationsRessources);
    for (Cardinal relation : ancienne) {
      // Reading serves twice: it tells whether the relation survived, and it makes it the current
      // one. RangRelationDe is given only the kind, not the relation, so it must come right after
      // this read.
      if (XiLire(RelationsRessources(), relation)) {
        if (controle)
          ServicesListesGrille.SelectionnerLigne(controle, ServicesListesGrille.RangRelationDe(GenreListeCourante));
      } else {
        // A relation that no longer exists leaves both stored sets; otherwise later actions would
        // start from a dead number.
        TableIndSupprimer(relation, affichee);
        TableIndSupprimer(relation, InfosListes[typeListe].Selection);
      }
    }
  }
  SignalerModificationDonnees();
  RafraichirAffichageCourant(true, true, true, 0);
}

void SupprimerRessourcesListeCourante() {
  // The deletion changes the set it is given: it works on a copy.
  TEnsembleNumeros copie;
  // The source is the displayed selection, which SupprimerSelectionRessources also trims at its
  // end; the copy keeps its input stable while it runs.
  TableIndCopier(InfosListes[TypeListeCourante].SelectionAffichee, copie);
  SupprimerSelectionRessources(copie);
}

// --- the zoomed grid frame's panels ---------------------------------------------------------

bool CurseurSurPanneauGrille() { return !PanneauxSousCurseur().empty(); }

// Shows the first selected item in every extra panel under the cursor. False means that nothing
// was dropped (no panel there, empty selection or unreachable resource), and the installed delete
// action then goes on to delete.
bool DeposerSurPanneauGrille() {
  const std::vector<Integer> panneaux = PanneauxSousCurseur();
  if (panneaux.empty()) return false;
  const Byte typeListe = TypeListeCourante;
  const TypeTableIndices& selection = InfosListes[typeListe].Selection;
  if (selection.NombreElements == 0) return false;
  const Cardinal premier = selection.Elements[0];
  // In the students list the selected number is passed on as it is. In the other lists it is a
  // relation, which must be followed to its resource to learn the number and kind the panel needs.
  Byte genre = GenreEleve;
  Cardinal numero = premier;
  if (typeListe != TypeListeEtudiants) {
    if (!RelationsRessources() || !Ressources()) return false;
    TGardePosition relations(UniteRelationsRessources);
    TGardePosition ressources(UniteRessources);
    // Must precede the two reads below, which take the number and the kind from the current
    // resource.
    if (!AllerRessourceDeRelation(premier)) return false;
    numero = XiNumeroCourant(Ressources());
    genre = Ressources()->Genre;
  }
  for (Integer p : panneaux) PanneauxGrilleZoom.Afficher(p, genre, numero);
  return true;
}

// --- drag phantom and add line --------------------------------------------------------------

TColor CouleurFantome(bool suppression, bool dansLaListe, bool surPanneauGrille, bool consultation) {
  // The order decides: any drag that isn't a deletion is green; a deletion is navy over the list,
  // green over a grid panel, and elsewhere navy in consultation or red when it would really
  // delete.
  if (!suppression) return CouleurFantomeVert;
  if (dansLaListe) return CouleurFantomeMarine;
  if (surPanneauGrille) return CouleurFantomeVert;
  return consultation ? CouleurFantomeMarine : CouleurFantomeRouge;
}

void CouleursFantomeListeRessources(TQSSkinListe* liste, TColor& couleur1, TColor& couleur2) {
  couleur2 = CouleurFantomeTexte;
  const TOWKCustomList* interne = liste ? liste->Liste() : nullptr;
  // True only when the inner list exists, which also proves that `liste` is not null for the
  // coordinate conversion below.
  const bool suppression = interne && interne->ModeInteraction == ModeListeSuppression;
  bool dedans = false;
  if (suppression) {
    // The cursor comes in screen coordinates and ClientRect is in the control's own, so the point
    // is converted before the comparison.
    const TPoint client = liste->ScreenToClient(PositionCurseurEcranHook());
    dedans = Dans(liste->ClientRect(), client);
  }
  // The panels are searched only for a deletion drag that has left the list; in the other cases
  // the answer would not change the colour.
  couleur1 = CouleurFantome(suppression, dedans, suppression && !dedans && CurseurSurPanneauGrille(), EnConsultation());
}

void DessinerLigneAjouter(TOWKCustomList* liste, const TRect& rectangle) {
  // The line offers a creation, so it isn't drawn in consultation, nor while several parts are
  // displayed.
  if (!liste || EnConsultation() || PlusieursPartiesAffichees) return;
  TCanvas* canvas = liste->Canvas();
  if (!canvas) return;
  // Tested as a bit, so creation is recognised even when other mode bits are set beside it.
  const bool enSaisie = (liste->ModeInteraction & ModeListeCreation) != 0;
  std::string texte;
  Cardinal format = DT_SINGLELINE | DT_VCENTER;
  if (enSaisie) {
    // During entry the caption appears only for kind 0; for any other kind the text stays empty
    // and the cell is drawn without words.
    if (GenreListeCourante == 0) texte = T(Q_CLE_TRADUCTION("SupAffRessourceAjouter"));
    format |= DT_LEFT;
  } else {
    texte = T("SupAffRessourceAjouter");
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    canvas->Font()->SetColor(clNavy);
    canvas->Font()->SetSize(8);
    format |= DT_CENTER;
  }
  DessinerTexteCellule(canvas, rectangle, 3, format, texte, 2);
}

// --- group components ---------------------------------------------------------------------

void AfficherMessageCoursProteges(Integer nombre, const std::string& ligne) {
  // Callers may pass their count without testing it: zero shows nothing.
  if (nombre <= 0) return;
  std::string texte =
      nombre == 1 ? T(Q_CLE_TRADUCTION("SupAffCoursProtegeAucuneModifAffectee"))
                  : T(Q_CLE_TRADUCTION("SupConstAttention_:3")) + " " +
                        T("SupConstVous_navez_pas_de_droit_daccés_sur8") + " " + Nombre(nombre) + " " +
                        T(Q_CLE_TRADUCTION("SupAffCoursDesCoursProtegesAucuneModifAffectees"));
  texte += "\r\n" + ligne;
  Informer(texte);
}

bool AjouterComposanteGroupe(Cardinal composante, Cardinal groupe) {
  // The check comes before any change. A known refusal is explained to the user, any other returns
  // false without a word, and the group is left untouched.
  const Integer refus = VerifierAjoutComposante(composante, groupe);
  if (refus != ComposanteAcceptee) {
    const char* cle = nullptr;
    switch (refus) {
      case ComposanteDejaMembre: cle = Q_CLE_TRADUCTION("SupAffGroupeAjoutImpossibleComposanteLiee"); break;
      case ComposanteConflitHoraire: cle = Q_CLE_TRADUCTION("SupAffGroupeAjoutImpossibleComposanteAvoirCours1"); break;
      case ComposanteIncompatible: cle = Q_CLE_TRADUCTION("SupAffGroupeAjoutImpossibleComposanteIndispo"); break;
      default: break;  // the others are refused silently
    }
    if (cle) AfficherMessage(true, T(cle), T(Q_CLE_TRADUCTION("SupAffGroupeAjoutImpossible")), GMS_Information, BMS_Ok);
    return false;
  }
  // Counted before the addition, so the message describes the group's courses as they stood when
  // the user asked.
  const Integer proteges = CoursProtegesDuGroupe(groupe);
  if (!AjouterComposanteAuGroupe(composante, groupe)) return false;
  ApresChangementComposante(proteges);
  return true;
}

bool RetirerComposanteGroupe(Cardinal composante, Cardinal groupe) {
  // Asked first, so a group that can't lose a component gets an explanation and stays unchanged. A
  // failure of the removal itself, further down, returns false with no message from here.
  if (!PeutSoustraireComposante(groupe)) {
    Informer(T(Q_CLE_TRADUCTION("SupAffGroupeSuppressionComposanteImpossible")));
    return false;
  }
  const Integer proteges = CoursProtegesDuGroupe(groupe);
  if (!SoustraireComposanteDuGroupe(composante, groupe)) return false;
  ApresChangementComposante(proteges);
  return true;
}

// Asks once for the whole selection, then detaches the links one by one. True means that the user
// agreed, not that each component was removed: single refusals are reported by
// RetirerComposanteGroupe and don't stop the loop.
bool ConfirmerRetraitComposantes(const TypeTableIndices& selection) {
  if (selection.NombreElements == 0) return false;
  const std::string texte =
      T("SupConstVoulez-vous_supprimer3") + " " +
      T(selection.NombreElements == 1 ? Q_CLE_TRADUCTION("SupAffGroupeComposanteSelectionnee")
                                      : Q_CLE_TRADUCTION("SupAffGroupeDesComposantesSelectionnees"));
  if (!Demander(texte)) return false;
  // The numbers are copied first, so the loop doesn't depend on the caller's table while the
  // removals change the data.
  const std::vector<Cardinal> liens(selection.Elements, selection.Elements + selection.NombreElements);
  for (Cardinal lien : liens) {
    TFicheRelationRessource fiche{};
    // Each link is read again at its turn, and one that has since disappeared is skipped.
    // Ressource2 is the component and Ressource1 the group, the order the callee expects.
    if (LireRelation(lien, fiche)) RetirerComposanteGroupe(fiche.Ressource2, fiche.Ressource1);
  }
  return true;
}

// --- families ---------------------------------------------------------------------------------

bool ConfirmerSuppressionFamilles(const TypeTableIndices& selection) {
  // The dialogue and its rules are shared; this record supplies what is particular to families:
  // the use test, the deletion and the wordings for one or several.
  TMembreSuppression m;
  m.Utilise = EstFamilleUtiliseeNumero;
  m.Supprimer = [](const TypeTableIndices& s) {
    // The selection arrives const, so the deletion is given a copy that it can work on.
    TEnsembleNumeros restantes;
    TableIndCopier(s, restantes);
    SupprimerTableauFamilles(restantes);
  };
  m.SelectionUn = Q_CLE_TRADUCTION("SupAffFamilleLaFamilleSelectionnee");
  m.SelectionPlusieurs = Q_CLE_TRADUCTION("SupAffFamilleLesFamillesSelectionnees");
  m.UnSur = Q_CLE_TRADUCTION("SupAffFamilleUneFamilleSur");
  m.PlusieursSur = Q_CLE_TRADUCTION("SupAffFamilleFamillesSur");
  m.UtiliseUn = Q_CLE_TRADUCTION("SupAffFamilleCetteFamilleEstUtilisee");
  m.UtilisesTous = Q_CLE_TRADUCTION("SupAffFamilleCesFamillesSontUtilisees");
  return ConfirmerSuppressionSelection(selection, m);
}

void InstallerActionsListes() {
  // A release over an extra grid panel is a drop, not a deletion. The drop is therefore tried
  // first, and only its failure leads to SupprimerRessourcesListeCourante.
  ServicesListesGrille.SupprimerRessources = [] {
    if (!DeposerSurPanneauGrille()) SupprimerRessourcesListeCourante();
  };
  InstallerPanneauxGrilleZoom();
}
