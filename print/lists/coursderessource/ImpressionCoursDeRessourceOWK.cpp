/*
 * Prints a timetable list in which column 0 does the drawing that crosses the page.
 * DefinirRessources makes the builder; DefinirColonnes works out the columns from the options and
 * gives the band a callback for each, and DessinerColonne fills a cell from the builder's current
 * line. Titles, headings, frames and memos run past their own row, so the line counts set by
 * DefinirLignesFixes and AjusterEnTete go together with the positions used in DessinerLignesFixes.
 * Without a builder the callbacks draw nothing.
 */
#include "print/lists/coursderessource/ImpressionCoursDeRessourceOWK.h"

#include <algorithm>
#include <memory>

#include "data/courses/TypeCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/framework/ImpressionDessin.h"
#include "print/modele/ConstructeurOWK.h"
#include "print/lists/coursderessource/PeriodeCoursDeRessource.h"
#include "print/modele/EmailCoursDeRessource.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE, so the wrapping memo passes its own
// flags instead.
constexpr Cardinal FormatTexte = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

bool Place(Byte etat) { return EtatPlace(etat); }

void Ecrire(TQRVCLBande& b, TCanvas* c, const TRect& r, const std::string& texte, TFontStyles style,
            Cardinal format = FormatTexte) {
  b.CouleurTexte(c, clBlack, style);
  b.EcrireTexte(c, r, texte, format, true, ".");
}

}  // namespace

// In tenths of a millimetre, indexed by identifier; an identifier of 10 or more gives 0.
Integer LargeurBaseColonneOWK(Cardinal colonne) {
  static constexpr Integer largeurs[10] = {50, 150, 200, 50, 75, 100, 100, 100, 100, 150};
  return colonne < 10 ? largeurs[colonne] : 0;
}

// Column 0 has to stay first, because the drawing code takes band column 2 as the start of the
// area beside it. TriCours 0 lists the dates (1) and leaves out the subject (5), which the
// headings then carry; with rooms alone active the result is {0, 1, 2, 7}.
std::vector<Cardinal> ColonnesOWK(const TOptionsOWK& o, TGenreImpCours genre) {
  const TRenduCoursZV& r = o.RenduCours;
  std::vector<Cardinal> c{0};
  if (o.TriCours == 0) c.push_back(1);
  c.push_back(2);
  if (r.Ponderation.Actif) c.push_back(3);
  if (r.Typologie.Actif) c.push_back(4);
  if (o.TriCours != 0 && r.Matiere.Actif) c.push_back(5);
  if (r.Enseignant.Actif || (genre == TGenreImpCours::Enseignants && r.Diplome.Actif)) c.push_back(6);
  if (r.Salle.Actif) c.push_back(7);
  if (r.Site.Actif) c.push_back(8);
  if (r.Memo.Actif) c.push_back(9);
  return c;
}

// Column 0 keeps its 5 mm (the 50 subtracted here) and the others share the rest in proportion.
// For 170 mm and columns 0, 1, 2, 6 and 7 the sum is 550, the scale 1650 / 550 = 3 and the widths
// 5 + 45 + 60 + 30 + 30 = 170 mm.
Extended EchelleColonnesOWK(Extended largeurImprimable, const std::vector<Cardinal>& colonnes) {
  Integer somme = 0;
  for (Cardinal id : colonnes)
    if (id != 0) somme += LargeurBaseColonneOWK(id);
  return somme <= 0 ? 1.0 : (largeurImprimable * 10 - 50) / somme;
}

// Both branches come to 3 plus LignesPeriode: broken weeks with dates and week numbers give 4 + 2
// + 1 = 7, for a strip of 4 lines. A change in the strip's line count therefore has to be made
// here too.
Cardinal LignesFixesOWK(const TOptions& o) {
  const Cardinal periode = LignesPeriode(o);
  if (periode <= 1) return 3 + periode;
  return 4 + (o.AvecDate ? 2 : 0) + (o.AvecNumeroSemaine ? 1 : 0);
}

std::string TitreRessourceOWK(const TOptionsOWK& o, TGenreImpCours genre, Cardinal ressource) {
  switch (genre) {
    case TGenreImpCours::Enseignants:
      return NomAfficheProfesseurNumero(ressource, o.AvecCodeEnseignant, o.AvecCiviliteEnseignant,
                                        o.AvecNomEnseignant, "-", false);
    case TGenreImpCours::Etudiants: {
      std::string classes;
      // NomAfficheClasse is given no class number here, so it has to be called inside this walk,
      // while the class concerned is the current one.
      PourChaqueClasseDeEleve(ressource, [&] {
        if (!classes.empty()) classes += ", ";
        classes += NomAfficheClasse(o.AvecTitreCode, o.AvecTitreNom, o.AvecTitreLibelleLong, "-", true, false);
        return true;
      });
      const std::string nom = NomPrenomEleve(ressource);
      return classes.empty() ? nom : nom + " (" + classes + ")";
    }
    default:
      return NomAfficheClasseNumero(ressource, o.AvecTitreCode, o.AvecTitreNom, o.AvecTitreLibelleLong, "-", true,
                                    false);
  }
}

TImpressionCoursDeRessourceOWK::TImpressionCoursDeRessourceOWK(TGenreImpCours genre, TEtatListe& etat)
    : TImpressionCoursDeRessource(genre, etat, std::make_unique<TOptionsOWK>()) {
  DefinirTextesEmailOWK(Options().Email, genre);
}

void TImpressionCoursDeRessourceOWK::DefinirLignesFixes() { Etat.LignesFixes = LignesFixesOWK(Options()); }

// Makes room for the recipient's line above the title. It adds to LignesFixes, so it has to run
// after DefinirLignesFixes, which overwrites the value. The page gives up one data line in
// exchange: 30 becomes 29, and 0 stays 0.
void TImpressionCoursDeRessourceOWK::AjusterEnTete(TGenreConstruction genre) {
  if (genre != TGenreConstruction::PartieImprimee || Genre != TGenreImpCours::Diplomes) return;
  Etat.LignesFixes += 1;
  Etat.NombreLignesParPage = Etat.NombreLignesParPage > 1 ? Etat.NombreLignesParPage - 1 : 0;
}

// Replaces any earlier builder. The drawing methods fetch it again at each call, so no stale
// reference to the old one remains in them.
void TImpressionCoursDeRessourceOWK::DefinirRessources(const std::vector<Cardinal>& ressources) {
  Ressources = ressources;
  constructeur_ = std::make_unique<TConstructeurImpressionOWK>(Genre, OptionsOWK());
}

Cardinal TImpressionCoursDeRessourceOWK::NumeroBande(Cardinal id) const {
  const auto p = std::find(Colonnes.begin(), Colonnes.end(), id);
  return p == Colonnes.end() ? 0 : Cardinal(p - Colonnes.begin()) + 1;
}

bool TImpressionCoursDeRessourceOWK::DestinataireNomme(const TLigneOWK& l) const {
  return (l.DestinataireEnseignant != 0 || l.DestinataireEtudiant != 0) && Options().Email.TexteImpression;
}

void TImpressionCoursDeRessourceOWK::DefinirColonnes(TQRVCLBande* bande) {
  bande->ViderColonnes();
  Colonnes = ColonnesOWK(OptionsOWK(), Genre);
  // Colonnes is refreshed before this exit, so the list follows the options even when the band
  // gets no columns.
  if (Etat.NumeroBande == 0) return;
  const Extended echelle = EchelleColonnesOWK(LargeurImprimable(), Colonnes);
  // The callbacks capture this object by pointer, so it has to outlive the columns it gives the
  // band. Column 0 is not scaled, as EchelleColonnesOWK has already set its width aside.
  for (Cardinal id : Colonnes)
    bande->AjouterColonne(id == 0 ? 5.0 : LargeurBaseColonneOWK(id) * echelle / 10,
                          [this, id](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
                            DessinerColonne(id, b, ligne, e, c, r);
                          });
}

void TImpressionCoursDeRessourceOWK::DessinerLignesFixes(TQRVCLBande& b, Integer ligne, TCanvas* c, const TRect& r) {
  if (!constructeur_) return;
  auto& constructeur = static_cast<TConstructeurImpressionOWK&>(*constructeur_);
  const TLigneOWK l = constructeur.LigneCourante();
  TRect z;
  b.LargeurImprimableLigne(r, z);
  const Integer h = z.Height();
  const Integer A = DestinataireNomme(l) ? 1 : 0;
  if (A == 1 && ligne == 0) {
    const std::string nom = l.DestinataireEnseignant != 0
                                ? NomAfficheProfesseurNumero(l.DestinataireEnseignant, false, true, true, "-", false)
                                : NomPrenomEleve(l.DestinataireEtudiant);
    Ecrire(b, c, z, TraduireCle("EcrImpressionEmploiALAttentionDe") + " " + nom, TFontStyles{});
  } else if (ligne == A) {
    z.Bottom = z.Top + 2 * h;
    const Integer taille = c->Font()->Size();
    c->Font()->SetSize(taille + 2);
    Ecrire(b, c, z, TitreRessourceOWK(OptionsOWK(), Genre, l.RessourceLigne), TFontStyles{fsBold},
           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The size goes back before the page count, which shares the title's rectangle but is written
    // at the ordinary size.
    c->Font()->SetSize(taille);
    const Cardinal pages = constructeur.NombrePagesRessource(l.RessourceLigne, l.NumeroLigne);
    Ecrire(b, c, z, std::to_string(l.PageRessource) + "/" + std::to_string(pages), TFontStyles{},
           DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  } else if (ligne == A + 2 && (Options().AvecDate || Options().AvecNumeroSemaine)) {
    // Below the title's two lines.
    z.Top += h / 4;
    // Both edges move by the same quarter, so z stays one line high; DessinerPeriode uses that
    // height as its unit for the lines below.
    z.Bottom += h / 4;
    DessinerPeriode(b, c, z, Options());
  }
}

void TImpressionCoursDeRessourceOWK::DessinerColonne(Cardinal id, TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                     TCanvas* c, TRect& r) {
  TGardePolice garde(c);
  if (e.EstLigneFixe) {
    // The fixed lines span the page, so a single column draws them; otherwise they would be drawn
    // once per column.
    if (id == 0) DessinerLignesFixes(b, ligne, c, r);
    return;
  }
  if (!e.LigneLue || !constructeur_) return;
  const TLigneOWK l = static_cast<TConstructeurImpressionOWK&>(*constructeur_).LigneCourante();
  const Cardinal derniere = Cardinal(b.RecupereNombreColonnes());
  // GenreLigne 1 and 2 are headings, 3 is a course entry, 4 a resource row and 5 a line of plain
  // text.
  const bool entree = l.GenreLigne == 3, ligneRessource = l.GenreLigne == 4;
  const bool place = Place(l.EtatCours);
  switch (id) {
    case 0: {
      if (l.GenreLigne == 1 || l.GenreLigne == 2) {
        TRect z = r;
        // Heading kind 2 starts one column further right than kind 1. The text is centred over two
        // rows and lowered by a quarter: with rows of 20 pixels it lies between 5 and 45.
        b.EtendueColonnes(z, l.GenreLigne == 1 ? 2 : 3, derniere);
        const Integer h = r.Height();
        z.Bottom = z.Top + 2 * h;
        z.Top += h / 4;
        z.Bottom += h / 4;
        c->Font()->SetSize(c->Font()->Size() + 1);
        const bool italique = OptionsOWK().TriCours != 0 && !place;
        Ecrire(b, c, z, l.TexteEnTete, italique ? TFontStyles{fsItalic} : TFontStyles{fsBold});
        if (OptionsOWK().TriCours == 0 && !l.TexteHoraire.empty()) {
          TRect suite = z;
          // The heading's width has to be measured before the next Ecrire changes the style.
          suite.Left += c->TextWidth(l.TexteEnTete + " ") + c->TextWidth("i");
          if (suite.Left < suite.Right) Ecrire(b, c, suite, l.TexteHoraire, TFontStyles{});
        }
      } else if (entree) {
        TRect z = r;
        b.EtendueColonnes(z, 2, derniere);
        // One frame holds the entry and its extra lines: 2 extra lines with rows of 20 pixels make
        // it 60 high.
        z.Bottom = z.Top + Integer(1 + l.LignesSupplementaires) * r.Height();
        TQRVCLBande::Cadre(c, z, CoteBandeGauche | CoteBandeBas | CoteBandeDroite | CoteBandeHaut, clSilver);
      } else if (l.GenreLigne == 5) {
        TRect z = r;
        b.EtendueColonnes(z, 2, derniere);
        Ecrire(b, c, z, l.TexteEnTete, TFontStyles{});
      }
      return;
    }
    case 1:
      if (entree) {
        const TJoursOuvres& jours = ParametresBase()->JoursOuvres();
        // A placed course has one weekday, so both bounds are equal; an unplaced one takes the
        // whole working week.
        const Integer premier = place ? l.JourLigne : jours.PremierJourOuvre();
        const Integer dernier = place ? l.JourLigne : jours.DernierJourOuvre();
        const Integer largeur = r.Width() - 2 * c->TextWidth("i");
        // Set before the loop, because the widths measured there depend on the style.
        b.CouleurTexte(c, clBlack, place ? TFontStyles{fsBold} : TFontStyles{fsItalic});
        std::string texte;
        // Tries the longest date pattern first and stops at one that fits; if none does, the
        // shortest is still drawn.
        for (const char* style : {"duau dd mmmm", "duau dd mmm", "duau dd mm"}) {
          texte = " " + TMethodesDomaineZV::LibelleDomainePeriode(l.SemainesLigne, premier, PremiereDateBase(),
                                                                   dernier, style) + " ";
          if (c->TextWidth(texte) <= largeur) break;
        }
        b.EcrireTexte(c, r, texte, FormatTexte, true, ".");
      } else if (ligneRessource) {
        Ecrire(b, c, r, l.TexteEnTete, TFontStyles{fsItalic});
      }
      return;
    case 2:
      if (entree)
        Ecrire(b, c, r, place ? NomDuJour(l.JourLigne, true, true, false) + " " + l.TexteHoraire : l.TexteHoraire,
               place ? TFontStyles{fsBold} : TFontStyles{fsItalic});
      else if (ligneRessource)
        Ecrire(b, c, r, l.TexteHoraire, TFontStyles{fsItalic});
      return;
    case 3:
      if (entree) Ecrire(b, c, r, l.TextePonderation, TFontStyles{}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      return;
    case 4:
      if (entree) Ecrire(b, c, r, l.TexteType, TFontStyles{});
      return;
    case 5:
      if (entree) Ecrire(b, c, r, l.TexteMatiere, TFontStyles{});
      return;
    case 6:
    case 7:
    case 8:
      if (entree || ligneRessource)
        Ecrire(b, c, r, id == 6 ? l.TextePersonnes : id == 7 ? l.TexteSalles : l.TexteSites, TFontStyles{});
      return;
    case 9:
      if (entree && !l.TexteMemo.empty()) {
        const Integer hx = std::max<Integer>(1, c->TextHeight("X"));
        TRect z = r;
        const Integer hauteur = Integer(1 + l.LignesSupplementaires) * r.Height();
        // Rounds down to whole text lines so that the last one is not cut through: 60 pixels with
        // text 16 high give 48, or three lines. As a divisor, hx is kept at 1 or more.
        z.Bottom = z.Top + hauteur / hx * hx;
        b.CouleurTexte(c, clBlack, TFontStyles{});
        b.EcrireTexte(c, z, l.TexteMemo, DT_LEFT | DT_TOP | DT_WORDBREAK, false, "");
      }
      return;
    default: return;
  }
}
