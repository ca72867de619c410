/*
 * Prints the rooms list in two stages: rooms are first turned into rows of ready text and flags,
 * then drawn cell by cell. Remplir walks the rooms and stores what LigneSalleCourante reads from
 * the current one in lignes_. DefinirColonnes gives the band one drawing function per printed
 * column, and these functions read their data from lignes_.Courante(), not from the resource
 * table. Black and white is asked for again at each drawing, so pictures and colours have a text
 * or blank form beside them.
 */
#include "print/resources/salles/FicheImpSalleListe.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/Sites.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/CellulesImpression.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

// The family kind (and tab kind) of the rooms.
constexpr Byte GenreFamilleSalles = 4;
// A member room's name and the access column's owner start this far in.
constexpr Extended RetraitMm = 5.0;

// Leaves the set untouched when no rooms list is registered, so the caller has to pass a fresh
// one.
void LireSelectionSalles(TypeTableIndices& selection) {
  if (IAffichageListe* l = InfosListes[TypeListeSalles].Liste) l->LireSelection(selection);
}

// A true result also means SitesInstance() is not null, and LigneSalleCourante relies on that when
// it reads the site's name and colour.
bool SitesEnUsage() { return SitesInstance() && SitesInstance()->SitesUtilises(); }

}  // namespace

// The caller must first make the wanted room current in UniteRessources. With no resource table or
// no current room the row comes back with its defaults: empty texts, false flags and a white site
// colour.
TLigneSalleListe LigneSalleCourante() {
  TLigneSalleListe l;
  if (!Ressources() || UniteRessources.Courant() == 0) return l;
  const Cardinal salle = UniteRessources.Courant();
  const TFicheRessource& r = *Ressources();
  l.Nom = CelluleTexte(NomSalleAvecGroupe(false), 30);
  l.Code = CelluleTexte(CodeRessourceCourante(), 16);
  l.Famille = CelluleTexte(ServicesColonnesRessources.TexteFamille(), 13);
  const Integer capacite = EffectifRessource();
  // A capacity of 0 prints as a blank cell, while 30 prints as "30".
  l.Capacite = capacite == 0 ? "" : CelluleTexte(std::to_string(capacite), 10);
  l.Occurrences = CelluleTexte(TexteNombreOccurrencesSalle(), 10);
  l.Occupation = CelluleTexte(TexteOccupation(false, false), 30);
  l.Proprietaire = CelluleTexte(LireChaineCourte(r.Proprietaire, 3), 30);
  l.Visible = VisibiliteRessourceCourante() != 0;
  // This text is what the visible column falls back on when the eye picture is not drawn.
  l.MarqueVisible = l.Visible ? CelluleTexte(TraduireCle("EcrImpMatiereListeEstImprimable"), 10) : "";
  std::string libelle;
  if (LibelleSalleDe(salle, libelle)) l.LibelleLong = CelluleTexte(libelle, 30);
  l.Identifiant = CelluleTexte(LireChaineCourte(r.IdentifiantExterne, 80), 80);
  l.Publiable = r.Publiee != 0;
  // Two separate flags: ProtectionAffichee decides whether a mark is printed at all, Protegee only
  // which of the two marks it is.
  l.ProtectionAffichee = r.Protection() == 1;
  l.Protegee = RessourceInaccessible();
  // Belonging to a group is not enough: a grouped room with 3 occurrences is not a member row, so
  // it keeps its upright name and its site.
  l.SalleMembre = r.Occurrences() < 2 && GroupeDeSalleCourante() != 0;
  // A member room, or a room whose site is 0, keeps an empty site name and the white default
  // colour.
  if (!l.SalleMembre && SitesEnUsage()) {
    const Cardinal site = SiteRessourceCourante();
    if (site != 0) {
      l.Site = CelluleTexte(SitesInstance()->NomSite(site), 30);
      l.CouleurSite = SitesInstance()->CouleurSite(site);
    }
  }
  return l;
}

std::string TitreFamilleSalles() {
  const Integer rang = Integer(FamilleAfficheeParGenre[GenreFamilleSalles]);
  if (ExisteFamilleDeRang(rang, GenreFamilleSalles)) return NomFamilleDeRang(rang, GenreFamilleSalles);
  return TraduireCle("SupConstFamille1");
}

TGestionnaireColonnesSalleListe::TGestionnaireColonnesSalleListe(TQSSkinTransfert* transfert,
                                                                 TQSSkinListeParametrable* arrangement)
    : TGestionnaireColonnes(transfert, ListeImpressionSalles, arrangement) {
  // Called from this constructor's body because virtual calls made while the base is being built
  // would not reach the ColonneDisponible and ColonneObligatoire defined below.
  InitialiserCatalogue();
}

// Answers for the column that CleColonne() names at the time of the call. A key not tested here is
// offered, so a new column needs no change unless it has a condition.
bool TGestionnaireColonnesSalleListe::ColonneDisponible() {
  const std::string cle = CleColonne();
  if (cle == "ColSalleBidon") return false;
  if (cle == "ColSalleSite") return SitesEnUsage();
  return true;
}

bool TGestionnaireColonnesSalleListe::ColonneObligatoire() { return CleColonne() == "ColSalleNom"; }

TFicheImpSalleListe::TFicheImpSalleListe(TComponent* owner) : TFicheImpressionListeLignes(owner, true) {
  SetCaption("Impression");
  // The same count as "tout" in Compter: the message is set only when there is no room at all,
  // whatever is selected or extracted.
  if (CompterRessourcesDeGenre(GenreSalle, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpSalleListe::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelectionSalles(s);
  selection = s.NombreElements;
  // For this function 2 counts the extracted rooms and 1 all of them; these are not the codes
  // Remplir passes for the same choices.
  extraction = Cardinal(CompterRessourcesDeGenre(GenreSalle, 2));
  tout = Cardinal(CompterRessourcesDeGenre(GenreSalle, 1));
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpSalleListe::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesSalleListe>(ChoixColonnes, QSSkinListeParametrable);
}

TDessinColonne TFicheImpSalleListe::EnteteArrangement(const std::string& cle) {
  return EnteteArrangementColonne(ListeImpressionSalles, cle, cle == "ColSalleVisible" ? "Oeil" : nullptr);
}

void TFicheImpSalleListe::Regler() { QRVCLReport1.Couleur = !NoirEtBlanc(); }

Cardinal TFicheImpSalleListe::Remplir() {
  // 1 is the selection, 2 the extraction and 3 all the rooms. The extraction is the default, taken
  // when neither of the other two is chosen.
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  // The callback receives no room: LigneSalleCourante finds it through UniteRessources, so it must
  // run while the walk stands on that room.
  ParcourirLignesAImprimer(GenreSalle, TypeListeSalles, TrierListeSalles, choix,
                           [this] { lignes_.Ajouter() = LigneSalleCourante(); });
  return lignes_.Nombre();
}

void TFicheImpSalleListe::DefinirColonnes(TQRVCLBande& bande) {
  // A cell is drawn, and framed, on a row with a record only.
  bande.CellulesDesFichesSeulement = true;
  // The order and the widths of the columns come from the arrangement alone, so without one the
  // band gets no column.
  if (!QSSkinListeParametrable) return;
  using L = TLigneSalleListe;
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // The width is held in tenths: 265 gives 26.5, and dividing by 10.0 keeps the fraction.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    const Byte numero = NumeroColonneSalle(cle);
    // Tested again because the columns are read from the arrangement here, without asking
    // ColonneDisponible.
    if (numero == 3 && !SitesEnUsage()) continue;
    const std::string titre = numero == 5 ? TitreFamilleSalles() : std::string();
    // The key and the title are captured by copy, since the heading is drawn after this turn of
    // the loop has ended and its variables are gone.
    auto entete = [cle, titre](TQRVCLBande& b, TCanvas* c, const TRect& r) {
      EcrireEnteteColonne(b, c, r, ListeImpressionSalles, cle, titre);
    };
    switch (numero) {
      case 2:
        // A member room: in italic, 5 mm in.
        bande.AjouterColonne(largeur, [this, entete](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
          if (e.EstLigneFixe) return entete(b, c, r);
          const L& l = lignes_.Courante();
          // LigneLue is tested before the row's flags, so a row without a record takes the plain
          // path with an empty text.
          if (!e.LigneLue || !l.SalleMembre) return EcrireCelluleTexte(b, c, r, e.LigneLue ? l.Nom : "", DT_LEFT);
          b.FondCellule(c, r, clWhite, true);
          const Integer retrait = b.Etat() ? b.Etat()->MmVersPixelsX(RetraitMm) : 0;
          // The left edge is held at the right one: with a cell from 100 to 130 and an indent of
          // 50, the zone is empty at 130 instead of reversed.
          const TRect zone{std::min(r.Right, r.Left + retrait), r.Top, r.Right, r.Bottom};
          b.EcrireCellule(c, zone, l.Nom, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, TFontStyles{fsItalic},
                          clBlack, true);
          // The frame comes last, so that neither the background nor the text covers it.
          TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
        });
        break;
      case 3:
        // The site's colour in a box, its name after it.
        bande.AjouterColonne(largeur, [this, entete](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
          if (e.EstLigneFixe) return entete(b, c, r);
          const L& l = lignes_.Courante();
          b.FondCellule(c, r, clWhite, true);
          const Integer h = r.Bottom - r.Top;
          if (e.LigneLue && !NoirEtBlanc()) {
            // The box is measured in fifths of the row height: for a height of 50 it starts 10 in,
            // is 20 wide and 30 high, and the name begins at 40, which leaves a gap of 10.
            const TRect boite{r.Left + h / 5, r.Top + h / 5, r.Left + 3 * h / 5, r.Bottom - h / 5};
            b.FondCellule(c, boite, l.CouleurSite, true);
            TQRVCLBande::Cadre(c, boite, CotesCellule, clBlack);
          }
          // The name keeps this offset in black and white too, where no box is drawn.
          const TRect zone{std::min(r.Right, r.Left + 4 * h / 5), r.Top, r.Right, r.Bottom};
          b.EcrireCellule(c, zone, e.LigneLue ? l.Site : "", DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite,
                          TFontStyles{}, clBlack, true);
          TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
        });
        break;
      case 9:
        // The protection mark in the first 5 mm, the owner after it.
        bande.AjouterColonne(largeur, [this, entete](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
          if (e.EstLigneFixe) return entete(b, c, r);
          const L& l = lignes_.Courante();
          b.FondCellule(c, r, clWhite, true);
          // Limited to the cell's width, so in a very narrow column the mark takes the whole cell
          // and the owner's zone is empty.
          const Integer retrait = std::min(r.Right - r.Left, b.Etat() ? b.Etat()->MmVersPixelsX(RetraitMm) : 0);
          const TRect marque{r.Left, r.Top, r.Left + retrait, r.Bottom};
          if (e.LigneLue && l.ProtectionAffichee) {
            // In black and white no picture is looked up. The null pointer then leads to the
            // letters, as it does when the picture is not found.
            TGraphic* image =
                NoirEtBlanc() ? nullptr : ImageColonne(l.Protegee ? "PointRougeEnRelief" : "PointVertEnRelief");
            if (image) {
              TDessinImp::DessinerImage(c, CarreCentreCellule(marque), image, false, clWhite);
            } else {
              // The mark whole, even where it is wider than its box.
              b.EcrireCellule(c, marque, l.Protegee ? "(R)" : "(V)", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0,
                              clWhite, TFontStyles{}, clBlack, false);
            }
          }
          // The owner starts after the mark's place even when there is no mark, which keeps the
          // owners aligned down the column.
          const TRect zone{r.Left + retrait, r.Top, r.Right, r.Bottom};
          b.EcrireCellule(c, zone, e.LigneLue ? l.Proprietaire : "", DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite,
                          e.LigneLue && l.SalleMembre ? TFontStyles{fsItalic} : TFontStyles{}, clBlack, true);
          TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
        });
        break;
      case 10:
      case 11: {
        const bool visible = numero == 10;
        bande.AjouterColonne(largeur, [this, entete, visible](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c,
                                                              TRect& r) {
          if (e.EstLigneFixe) {
            // The heading is written as text unless the eye was really drawn; the publishable
            // column has a text heading in every case.
            if (!visible || NoirEtBlanc() || !ImageCelluleImpression(b, c, r, "Oeil", clSilver)) entete(b, c, r);
            return;
          }
          const L& l = lignes_.Courante();
          const bool marque = e.LigneLue && (visible ? l.Visible : l.Publiable);
          // A drawn picture completes the cell. Otherwise the text below takes over: MarqueVisible
          // for the visible column, "X" for the publishable one.
          if (marque && !NoirEtBlanc() && ImageCelluleImpression(b, c, r, visible ? "Oeil" : "Publiable", clWhite))
            return;
          EcrireCelluleTexte(b, c, r, !marque ? "" : visible ? l.MarqueVisible : "X", DT_CENTER);
        });
        break;
      }
      default: {
        // A pointer to the row's field lets one drawing function serve the seven plain text
        // columns: the field is chosen now, the row when the cell is drawn.
        std::string L::*texte = nullptr;
        Cardinal format = DT_LEFT;
        switch (numero) {
          case 1: texte = &L::Code; break;
          case 4: texte = &L::LibelleLong; break;
          case 5: texte = &L::Famille; break;
          case 6: texte = &L::Capacite, format = DT_RIGHT; break;
          case 7: texte = &L::Occurrences, format = DT_RIGHT; break;
          case 8: texte = &L::Occupation, format = DT_RIGHT; break;
          case 12: texte = &L::Identifiant; break;
          default: break;
        }
        // A column number with no case above adds nothing to the band, so a new column must be
        // given its field here or a case of its own.
        if (!texte) break;
        bande.AjouterColonne(largeur, [this, entete, texte, format](TQRVCLBande& b, Integer, TEtatLigne& e,
                                                                   TCanvas* c, TRect& r) {
          if (e.EstLigneFixe) return entete(b, c, r);
          EcrireCelluleTexte(b, c, r, e.LigneLue ? lignes_.Courante().*texte : "", format);
        });
        break;
      }
    }
  }
}
