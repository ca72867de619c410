/*
 * Prints the teachers list as a table whose columns follow the user's arrangement. Remplir turns
 * each chosen relation into a row of ready-made texts, colours and flags, and DefinirColonnes then
 * registers drawing callbacks that only look at the current row of lignes_. The same options
 * (hours, apprentice-centre management, presence) govern both the filling of the row and the
 * choice of columns, so a value that is not permitted is neither computed nor given a column. The
 * arrangement comes from the shared control QSSkinListeParametrable, without which no column is
 * added.
 */
#include "print/lists/listes/FicheImpEnseignantListe.h"

#include <algorithm>
#include <set>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupControleCFA.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColonControles.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/CellulesImpression.h"
#include "print/lists/EnseignantsImprimes.h"
#include "print/lists/GardesImpression.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

constexpr Byte CadreComplet = 0x0F;
// The family whose values the family column shows: the one the teachers
// list shows (tab kind 1, the teachers' family kind 1).
constexpr Byte GenreFamilleEnseignants = 1;
// Read again at each call, so the column and its heading follow the family the list currently
// shows.
Integer RangFamilleEnseignants() { return Integer(FamilleAfficheeParGenre[GenreFamilleEnseignants]); }

// The relations of the rows selected in the teachers list.
void LireSelection(TypeTableIndices& selection) {
  // Without a teachers list the set is left as it came, so a fresh one stays empty and counts 0.
  if (IAffichageListe* l = InfosListes[TypeListeProfesseurs].Liste) l->LireSelection(selection);
}

// The hour columns need the right to consult the teachers' hours, the
// period counters the apprentice-centre management besides.
bool ColonneImprimable(const std::string& cle, const TOptionsLigneEnseignant& options) {
  static const std::set<std::string> periodes = {"ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode",
                                                 "ColProfT3RealisePeriode"};
  static const std::set<std::string> heures = {"ColProfMHJ",         "ColProfMHH",       "ColProfApportAnnuel",
                                               "ColProfOccAnnuel",   "ColProfPond",      "ColProfOccPond",
                                               "ColProfEcartAnnuel", "ColProfOccPeriode"};
  // With the hours right but no apprentice-centre management, ColProfMHJ prints and
  // ColProfT1Periode does not. A key found in neither set always prints, so a new hour column must
  // be added to one of them to be restricted.
  if (periodes.count(cle)) return options.Heures && options.CFA;
  if (heures.count(cle)) return options.Heures;
  return true;
}

// Converts to seconds, 90 minutes giving 5400; the widening to Int64 comes before the product so
// that it can't overflow an Integer.
std::string Duree(Integer minutes) {
  return TCustomTime::DureeEnTexte("", false, true, "", false, Int64(minutes) * 60);
}

}  // namespace

TOptionsLigneEnseignant OptionsLigneEnseignantCourantes() {
  TOptionsLigneEnseignant o;
  o.Heures = DroitConsulterEnseignants();
  // A missing parameters record counts as management off, and just below a display service that is
  // not connected counts as no presence display.
  o.CFA = ParametresBase() && ParametresBase()->CFA();
  o.Presence = ServicesHotesAffichage.CleAffichageCourant && ServicesHotesAffichage.CleAffichageCourant() == "PRESENCE";
  return o;
}

TLigneEnseignantListe LigneEnseignantCourante(const TOptionsLigneEnseignant& options) {
  TLigneEnseignantListe l;
  const TFicheRessource* r = Ressources();
  // Without a table or a current record the row comes back with its defaults: empty texts, black
  // gap, both flags off.
  if (!r || UniteRessources.Courant() == 0) return l;
  l.Civilite = CelluleTexte(LibelleCiviliteProfesseur(), 13);
  l.Code = CelluleTexte(CodeRessourceCourante(), 20);
  l.Nom = CelluleTexte(NomCompletProfesseur(false, false), 30);
  l.Prenom = CelluleTexte(PrenomProfesseur(), 20);
  l.NbJours = CelluleTexte(TexteNombreJoursDePresence(), 15);
  l.Ponderation = CelluleTexte(TexteEcartPonderationProfesseur(false, false), 10);
  l.Proprietaire = LireChaineCourte(r->Proprietaire, 3);
  l.Identifiant = CelluleTexte(LireChaineCourte(r->IdentifiantExterne, 80), 80);
  // The presence display stops here: the fields above are filled, and all those below keep their
  // defaults, the two flags included.
  if (options.Presence) return l;
  // The list's mask: the same whatever the password, which is never read
  // here beyond whether there is one.
  l.MotDePasse = MasqueMotDePasse();
  l.Famille = CelluleTexte(TexteFamilleAffichee(), 30);
  l.Email = CelluleTexte(TexteEmail(false), 50);
  if (options.Heures) {
    if (options.CFA) {
      // The counters are computed for the current teacher before the four texts below are asked
      // for; keep this call ahead of them.
      CalculerCompteursCFA(true);
      // The same set of working weeks serves the four counters, so that their columns cover the
      // same period.
      const TypeDomaineHebdomadaire travail = ServicesEffectifs.SemainesTravail();
      l.T1Periode = CelluleTexte(TexteT1Semaines(travail, false, 'h'), 15);
      l.T2ThPeriode = CelluleTexte(TexteT2RealiseSemaines(travail, false, 'h'), 15);
      l.T2ThRealisePeriode = CelluleTexte(TexteT2ConvSemaines(travail, false, 'h'), 15);
      l.T3RealisePeriode = CelluleTexte(TexteT3Semaines(travail, false, 'h'), 15);
    }
    l.MHJ = CelluleTexte(TexteMH(false, false), 15);
    l.MHH = CelluleTexte(TexteMHH(false, false), 15);
    l.Apport = CelluleTexte(TexteQuotiteProfesseur(false, false), 15);
    l.OccAnnuel = CelluleTexte(TexteOccupation(false, false), 15);
    l.OccPond = CelluleTexte(TexteHeuresPlaceesProfesseur(false, false), 15);
    l.OccPeriode = CelluleTexte(Duree(ServicesTriListes.MinutesPeriode()), 15);
    l.Ecart = CelluleTexte(TexteEcartHoraireProfesseur(false, false), 15);
    const double ecart = EcartHoraireProfesseur();
    // The colour comes from the number, not from the printed text. A gap of 1.5 is red; 0 is green
    // with a service of 18 but black with a service of 0; -2 is black. Only an exact zero can be
    // green.
    l.CouleurEcart = ecart > 0 ? clRed : (ecart == 0 && Ressources()->QuotiteService() > 0) ? clGreen : clBlack;
  }
  l.Matieres = CelluleTexte(TexteMatieresRessource(), 250);
  l.Visible = VisibiliteRessourceCourante() != 0;
  // The text mark stands in for the picture when none is drawn; it stays empty for a hidden
  // teacher so that the two forms agree.
  l.MarqueVisible = l.Visible ? CelluleTexte(TraduireCle("EcrImpMatiereListeEstImprimable"), 10) : "";
  l.Publiable = Ressources()->Publiee != 0;
  return l;
}

TFicheImpEnseignantListe::TFicheImpEnseignantListe(TComponent* owner) : TFicheImpressionListeLignes(owner, true) {
  SetCaption("Impression");
  // This is the same count that Compter returns as the total, so the message is set only when even
  // the widest choice would print nothing.
  if (CompterRessourcesDeGenre(GenreProfesseur, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpEnseignantListe::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  // The selection goes into a local set, so counting leaves nothing behind for the print itself.
  TEnsembleNumeros s;
  LireSelection(s);
  selection = s.NombreElements;
  extraction = Cardinal(CompterRessourcesDeGenre(GenreProfesseur, 2));
  tout = Cardinal(CompterRessourcesDeGenre(GenreProfesseur, 1));
}

std::string TitreArrangementEnseignant(TCanvas* canvas, const TRect& cellule, const std::string& cle) {
  // Works on a copy, so the caller's cell keeps its width: a cell 100 pixels wide is measured as
  // 92.
  TRect zone = cellule;
  zone.Right -= 8;
  std::string titre;
  TitreColonne(canvas, zone, ListeImpressionEnseignants, cle, titre);
  return titre;
}

TDessinColonne TFicheImpEnseignantListe::EnteteArrangement(const std::string& cle) {
  const bool oeil = cle == "ColProfVisible";
  // The key is captured by value because the list calls this drawing after the method has
  // returned.
  return [cle, oeil](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    // Without a picture, or for any other column, the pointer is null and the heading is written
    // as text.
    if (TGraphic* g = oeil ? ImageColonne("Oeil") : nullptr) {
      DessinerImageCentree(g, c, r);
      return;
    }
    // The canvas belongs to the list, so its font style is put back after the bold title.
    const TFontStyles avant = c->Font()->Style();
    c->Font()->SetStyle({fsBold});
    EcrireTexteCellule(c, r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TitreArrangementEnseignant(c, r, cle), 0);
    c->Font()->SetStyle(avant);
  };
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpEnseignantListe::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesEnseignantListe>(ChoixColonnes, QSSkinListeParametrable);
}

void TFicheImpEnseignantListe::Regler() { QRVCLReport1.Couleur = !NoirEtBlanc(); }

Cardinal TFicheImpEnseignantListe::Remplir() {
  // Both tables are needed: the relations give the order and the resources give the texts.
  if (!Ressources() || !RelationsRessources()) return 0;
  // Each row moves the resources to another teacher; the guard keeps the position held before the
  // print.
  TGardePosition ressources(UniteRessources);
  // The relations first: reading a row's texts moves the tables.
  TraiterRelationsEnseignantsTriees(*QRVCLImprimante1, [this](const std::vector<Cardinal>& ordre) {
    // Read once for the whole print, so that all the rows obey the same rights.
    const TOptionsLigneEnseignant options = OptionsLigneEnseignantCourantes();
    for (Cardinal relation : ordre) {
      // The relation is read first because it holds the teacher's number in Ressource2. If either
      // read fails the relation is passed over, so there may be fewer rows than relations.
      if (!XiLire(RelationsRessources(), relation) || !XiLire(Ressources(), RelationsRessources()->Ressource2))
        continue;
      lignes_.Ajouter() = LigneEnseignantCourante(options);
    }
  });
  return lignes_.Nombre();
}

void TFicheImpEnseignantListe::DefinirColonnes(TQRVCLBande& bande) {
  // A cell is drawn, and framed, on a row with a record only.
  bande.CellulesDesFichesSeulement = true;
  if (!QSSkinListeParametrable) return;
  using L = TLigneEnseignantListe;
  // Ties a column key to the row field it prints and to its alignment. A new text column needs an
  // entry in the table below and a field filled by LigneEnseignantCourante.
  struct TColonneTexte {
    const char* cle;
    std::string L::*texte;
    Cardinal format;
  };
  static const TColonneTexte textes[] = {
      {"ColProfCivilite", &L::Civilite, DT_LEFT},
      {"ColProfCode", &L::Code, DT_LEFT},
      {"ColProfNom", &L::Nom, DT_LEFT},
      {"ColProfPrenom", &L::Prenom, DT_LEFT},
      {"ColProfEmail", &L::Email, DT_LEFT},
      {"ColProfFamille", &L::Famille, DT_LEFT},
      {"ColProfMHJ", &L::MHJ, DT_RIGHT},
      {"ColProfMHH", &L::MHH, DT_RIGHT},
      {"ColProfApportAnnuel", &L::Apport, DT_RIGHT},
      {"ColProfOccAnnuel", &L::OccAnnuel, DT_RIGHT},
      {"ColProfPond", &L::Ponderation, DT_LEFT},
      {"ColProfOccPond", &L::OccPond, DT_RIGHT},
      {"ColProfEcartAnnuel", &L::Ecart, DT_RIGHT},
      {"ColProfOccPeriode", &L::OccPeriode, DT_RIGHT},
      {"ColProfNbJoursPresent", &L::NbJours, DT_RIGHT},
      {"ColProfMotDePasse", &L::MotDePasse, DT_LEFT},
      {"ColProfT1Periode", &L::T1Periode, DT_RIGHT},
      {"ColProfT2ThPeriode", &L::T2ThPeriode, DT_RIGHT},
      {"ColProfT2ThRealisePeriode", &L::T2ThRealisePeriode, DT_RIGHT},
      {"ColProfT3RealisePeriode", &L::T3RealisePeriode, DT_RIGHT},
      {"ColProfProprietaire", &L::Proprietaire, DT_LEFT},
      {"ColProfMatiere", &L::Matieres, DT_LEFT},
      {"ColProfIdentifiant", &L::Identifiant, DT_LEFT},
  };
  // The columns the user may no longer be offered print nothing, whatever
  // the saved arrangement says.
  const TOptionsLigneEnseignant options = OptionsLigneEnseignantCourantes();
  // Printed positions count from 1, and the columns are added to the band in that order.
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // Widths are kept in tenths: 255 gives 25.5. Dividing by 10.0 rather than 10 keeps the
    // fraction.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    // A refused column is not added at all, so the next one takes its place instead of leaving a
    // gap.
    if (!ColonneImprimable(cle, options)) continue;
    // The heading on a title row: the catalogue's title, bold on silver; the
    // family column is headed by the family's name when it exists.
    const Integer rang = RangFamilleEnseignants();
    // Stays empty for the other columns, which tells the heading below to look up the catalogue's
    // title.
    std::string famille;
    if (cle == "ColProfFamille")
      famille = ExisteFamilleDeRang(rang, GenreFamilleEnseignants) ? NomFamilleDeRang(rang, GenreFamilleEnseignants)
                                                                   : TraduireCle("SupConstFamille1");
    // Captures copies, since the band draws long after this turn of the loop has ended.
    auto entete = [cle, famille](TQRVCLBande& b, TCanvas* c, const TRect& r) {
      std::string titre = famille;
      TRect zone = r;
      // Keeps a margin of two letters "i" when the title is chosen; the cell itself is still drawn
      // at full width.
      zone.Right -= 2 * c->TextWidth("i");
      if (titre.empty()) TitreColonne(c, zone, ListeImpressionEnseignants, cle, titre);
      b.EcrireCellule(c, r, titre, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, TFontStyles{fsBold},
                      clBlack, true);
    };
    // Remains null for the two picture columns and for an unknown key; the latter matches no
    // branch below and prints nothing.
    const TColonneTexte* colonne = nullptr;
    for (const TColonneTexte& t : textes)
      if (cle == t.cle) colonne = &t;
    if (colonne) {
      const bool ecart = cle == "ColProfEcartAnnuel";
      const auto texte = colonne->texte;
      const Cardinal format = colonne->format;
      // The field and its alignment are copied into the callback, but the row is reached through
      // this screen, which must therefore live as long as the band's columns.
      bande.AjouterColonne(largeur, [this, entete, texte, format, ecart](TQRVCLBande& b, Integer, TEtatLigne& e,
                                                                         TCanvas* c, TRect& r) {
        if (e.EstLigneFixe) return entete(b, c, r);
        const L& l = lignes_.Courante();
        // Only the gap column is coloured, and only on a row that was read in a colour print;
        // everything else is black.
        const TColor couleur = ecart && !NoirEtBlanc() && e.LigneLue ? l.CouleurEcart : clBlack;
        b.EcrireCellule(c, r, e.LigneLue ? l.*texte : "", format | DT_VCENTER | DT_SINGLELINE, CadreComplet, clWhite,
                        TFontStyles{}, couleur, true);
      });
    } else if (cle == "ColProfVisible" || cle == "ColProfPubliable") {
      // In colour a picture, in black and white a text mark.
      const bool visible = cle == "ColProfVisible";
      bande.AjouterColonne(largeur, [this, entete, visible](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c,
                                                            TRect& r) {
        if (e.EstLigneFixe) {
          // The picture heads the visibility column in colour only. If it can't be drawn, the call
          // returns false and the ordinary text heading takes over.
          if (!visible || NoirEtBlanc() || !ImageCelluleImpression(b, c, r, "Oeil", clSilver)) entete(b, c, r);
          return;
        }
        const L& l = lignes_.Courante();
        const bool marque = e.LigneLue && (visible ? l.Visible : l.Publiable);
        // A picture that can't be drawn falls through to the text mark, so a marked teacher still
        // shows as marked in a colour print.
        if (marque && !NoirEtBlanc() && ImageCelluleImpression(b, c, r, visible ? "Oeil" : "Publiable", clWhite))
          return;
        // An unmarked teacher gets an empty text, and the cell is still written so that its frame
        // is drawn.
        const std::string texte = !marque ? "" : visible ? l.MarqueVisible : "X";
        b.EcrireCellule(c, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clWhite, TFontStyles{},
                        clBlack, true);
      });
    }
  }
}
