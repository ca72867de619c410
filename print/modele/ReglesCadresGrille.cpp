/*
 * Applies the rules of the print settings frames (page, layout, output, presentation and
 * resources) directly to the option structures, without widgets. Each function works on the
 * structures it is given, and no settings are kept here between calls. Several options are tied in
 * pairs, and a change that would break a pair also adjusts the partner. The Cocher and
 * ChoisirTaille functions then return true, so that the caller can refresh the other control; the
 * day and hour functions adjust silently.
 */
#include "print/modele/ReglesCadresGrille.h"

#include <algorithm>
#include <cstdlib>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "print/options/ReglesImprimante.h"
#include "print/options/UnitesImpression.h"

// ---- Page frame ----

Integer CoteOppose(Integer cote) { return (cote + 2) % 4; }

Extended ValiderMargeCadre(TMargesBase& marges, Integer cote, Extended x, const TMargesBase& minimales,
                           Integer largeurPapier, Integer hauteurPapier) {
  const Extended minimum = minimales.Marge(cote);
  // Margins are in centimetres and paper sizes in millimetres, hence the division: 210 becomes
  // 21.0. Without a paper size only the minimum applies: 0.2 with a minimum of 0.5 becomes 0.5.
  if (largeurPapier > 0 && hauteurPapier > 0)
    x = LimiterMarge(x, marges.Marge(CoteOppose(cote)), minimum, largeurPapier / 10.0L, hauteurPapier / 10.0L);
  else
    x = std::max(x, minimum);
  marges.DefinirMarge(cote, x);
  return x;
}

void ChargerMargesCadre(TMargesBase& marges, const TMargesBase& minimales, Integer largeurPapier,
                        Integer hauteurPapier) {
  // Each side is checked against its opposite as it stands at that moment, so a later side sees
  // the corrections already made and the order can matter.
  for (Integer cote : {CoteBas, CoteHaut, CoteGauche, CoteDroite}) {
    const Extended x = std::max(marges.Marge(cote), minimales.Marge(cote));
    ValiderMargeCadre(marges, cote, x, minimales, largeurPapier, hauteurPapier);
  }
}

void MargesDepuisMinimales(TMargesBase& marges, const TMargesBase& minimales) {
  // The present margins are ignored, and none goes below 1 cm: a minimum of 0.4 gives 1.0, one of
  // 1.5 stays 1.5.
  for (Integer cote : {CoteDroite, CoteGauche, CoteHaut, CoteBas})
    marges.DefinirMarge(cote, std::max(minimales.Marge(cote), Extended(1.0)));
}

std::string TexteMargeCadre(Extended cm) { return FormatFloat("0.00", double(cm)); }

// Accepts a comma or a point and ignores spaces, so "1, 5" reads as 1.5. Only the form is checked,
// the range being the business of ValiderMargeCadre; on failure cm is left untouched.
bool LireMargeSaisie(const std::string& texte, Extended& cm) {
  std::string t;
  for (char c : texte)
    if (c != ' ') t += c == ',' ? '.' : c;
  if (t.empty() || t.size() > 30) return false;
  char* fin = nullptr;
  const double v = std::strtod(t.c_str(), &fin);
  // The conversion must have used the whole text: "1.5cm" stops at the c and is refused.
  if (!fin || *fin) return false;
  cm = v;
  return true;
}

std::string LibellePiedDePageCadre(Integer limite) {
  // A limit of 0 or less means that no maximum is announced in the label.
  if (limite <= 0) return TraduireCle("SupConstPied_de_page3") + " :";
  return TraduireCle("SupConstPied_de_page3") + " (" + TraduireCle("EcrImpressionEmploiMax") + " " +
         std::to_string(limite) + " " + TraduireCle("EcrImpressionEmploiLignes") + ") :";
}

std::vector<std::string> BornerLignesPied(const std::vector<std::string>& lignes) {
  std::vector<std::string> r;
  for (const std::string& l : lignes) {
    // Blank lines count towards the limit like the others, and lines beyond it are dropped.
    if (Integer(r.size()) >= NombreMaxLignesPied) break;
    r.push_back(l.substr(0, std::size_t(NombreMaxCaracteresPied)));
  }
  return r;
}

TApercuPageCadre ApercuPageCadre(const TOptionsRapport& options, bool publication) {
  TApercuPageCadre a;
  // Centimetres to whole millimetres: 1.5 gives 15.
  const auto mm = [&](Integer cote) { return ArrondiEntierPair(options.Marges.Marge(cote) * 10); };
  a.MargeHaut = mm(CoteHaut);
  a.MargeBas = mm(CoteBas);
  a.MargeGauche = mm(CoteGauche);
  a.MargeDroite = mm(CoteDroite);
  if (!options.LignesPied.empty()) a.LibellePiedDePage = options.LignesPied.front();
  // A publication hides these four items in the preview without changing the options;
  // EffacerEntetePublication clears them in the options themselves.
  a.Date = options.ImprimerDate && !publication;
  a.NumeroPage = options.ImprimerNumPage && !publication;
  a.NomBase = options.ImprimerNomBase && !publication;
  a.NomEtablissement = options.ImprimerEtablissement && !publication;
  return a;
}

void EffacerEntetePublication(TOptionsRapport& options) {
  options.ImprimerDate = options.ImprimerNumPage = options.ImprimerNomBase = options.ImprimerEtablissement = false;
}

// ---- Layout frame ----

TCoteLegendeCadre PartenaireCote(TCoteLegendeCadre cote) {
  switch (cote) {
    case LegendeAGauche: return LegendeADroite;
    case LegendeADroite: return LegendeAGauche;
    case LegendeEnHaut: return LegendeEnBas;
    case LegendeEnBas: return LegendeEnHaut;
  }
  return LegendeAGauche;
}

namespace {

// The labels set a side box stands for, and its bit.
Byte& PositionsDuCote(TOptionsImprimableGrille& o, TCoteLegendeCadre cote) {
  // With the hours in rows, left and right hold the hour labels and top and bottom the other axis;
  // with the hours in columns it is the reverse. Both sides of a pair always lead to the same set.
  const bool horizontal = cote == LegendeAGauche || cote == LegendeADroite;
  return horizontal == o.RenduGrille.HorairesEnLignes ? o.PositionsHoraire : o.PositionsTranche;
}
Byte BitDuCote(TCoteLegendeCadre cote) {
  return cote == LegendeAGauche || cote == LegendeEnHaut ? PositionAvant : PositionApres;
}

}  // namespace

bool CoteLegendeCoche(const TOptionsImprimableGrille& options, TCoteLegendeCadre cote) {
  // The const_cast only lets the lookup be shared; nothing is written through it.
  return (PositionsDuCote(const_cast<TOptionsImprimableGrille&>(options), cote) & BitDuCote(cote)) != 0;
}

// Keeps at least one side of the pair ticked. With only the left ticked, unticking it ticks the
// right and returns true; otherwise only the requested box changes.
bool CocherCoteLegende(TOptionsImprimableGrille& options, TCoteLegendeCadre cote, bool coche) {
  Byte& positions = PositionsDuCote(options, cote);
  if (coche)
    positions = Byte(positions | BitDuCote(cote));
  else
    positions = Byte(positions & ~BitDuCote(cote));
  const TCoteLegendeCadre partenaire = PartenaireCote(cote);
  if (CoteLegendeCoche(options, cote) || CoteLegendeCoche(options, partenaire)) return false;
  // Both sides are the same set: the partner's bit goes into it.
  positions = Byte(positions | BitDuCote(partenaire));
  return true;
}

void PermuterAxesCadre(TOptionsImprimableGrille& options) {
  options.RenduGrille.HorairesEnLignes = !options.RenduGrille.HorairesEnLignes;
  // Swapped along with the axes so that the ticked sides stay the same: left read PositionsHoraire
  // before and reads PositionsTranche after, which now holds the same bits.
  std::swap(options.PositionsHoraire, options.PositionsTranche);
}

std::vector<Integer> JoursOuvresCadre(Byte jours) {
  std::vector<Integer> r;
  // Bit j stands for day j and bit 0 is ignored: 62, which is 2 + 4 + 8 + 16 + 32, gives 1 to 5.
  for (Integer j = 1; j <= 7; ++j)
    if (jours & (1 << j)) r.push_back(j);
  return r;
}

Integer PremierJourUtile(const TOptionsImprimableGrille& options) {
  const auto& j = options.RenduGrille.JoursUtiles;
  // The first entry is the lowest only if the list is ascending, as DefinirJoursUtiles builds it.
  // An empty list also answers 0, so a caller that must tell the two apart tests for emptiness.
  return j.empty() ? 0 : Integer(j.front());
}

Integer DernierJourUtile(const TOptionsImprimableGrille& options) {
  const auto& j = options.RenduGrille.JoursUtiles;
  return j.empty() ? 0 : Integer(j.back());
}

void DefinirJoursUtiles(TOptionsImprimableGrille& options, Integer premier, Integer dernier) {
  auto& j = options.RenduGrille.JoursUtiles;
  j.clear();
  // Builds an unbroken run, so any gaps in the former list are lost: 2 and 4 give 2, 3, 4. An end
  // before the start leaves the list empty.
  for (Integer r = std::max(premier, Integer(0)); r <= dernier; ++r) j.push_back(Cardinal(r));
}

void BornerPlagesCadre(TOptionsImprimableGrille& options, Integer nombreJours, Integer nombreHeures) {
  TRenduGrille& g = options.RenduGrille;
  // A count of 0 or less leaves that axis alone. With 10 slots, a start of 12 returns to 0 and an
  // end of 12 to 9.
  if (nombreHeures > 0) {
    if (Integer(g.HeureDebut) >= nombreHeures) g.HeureDebut = 0;
    if (Integer(g.HeureFin) >= nombreHeures) g.HeureFin = Cardinal(nombreHeures - 1);
  }
  if (nombreJours <= 0) return;
  Integer premier = PremierJourUtile(options), dernier = DernierJourUtile(options);
  if (g.JoursUtiles.empty()) {
    DefinirJoursUtiles(options, 0, nombreJours - 1);
    return;
  }
  // Leaving here keeps a valid list with its gaps. Otherwise it is rebuilt as a run: with 5 days,
  // 0, 2, 6 becomes 0 to 4.
  if (premier < nombreJours && dernier < nombreJours) return;
  if (premier >= nombreJours) premier = 0;
  if (dernier >= nombreJours) dernier = nombreJours - 1;
  DefinirJoursUtiles(options, premier, dernier);
}

void ChoisirJourDebutCadre(TOptionsImprimableGrille& options, Integer rang) {
  // The old end is read before the list is cleared, and is pushed forward when the new start
  // passes it: from days 1 to 3, choosing 2 gives 2 to 3, choosing 4 gives 4 alone.
  DefinirJoursUtiles(options, rang, std::max(DernierJourUtile(options), rang));
}

void ChoisirJourFinCadre(TOptionsImprimableGrille& options, Integer rang) {
  DefinirJoursUtiles(options, std::min(PremierJourUtile(options), rang), rang);
}

void ChoisirHeureDebutCadre(TOptionsImprimableGrille& options, Integer creneau) {
  TRenduGrille& g = options.RenduGrille;
  g.HeureDebut = Cardinal(std::max(creneau, Integer(0)));
  // The end follows a start moved past it, so the range never becomes reversed;
  // ChoisirHeureFinCadre does the same in the other direction.
  if (g.HeureFin < g.HeureDebut) g.HeureFin = g.HeureDebut;
}

void ChoisirHeureFinCadre(TOptionsImprimableGrille& options, Integer creneau) {
  TRenduGrille& g = options.RenduGrille;
  g.HeureFin = Cardinal(std::max(creneau, Integer(0)));
  if (g.HeureFin < g.HeureDebut) g.HeureDebut = g.HeureFin;
}

// ---- Output frame ----

bool OrientationImposeeCadre(Integer cibleCourante, const TRenduImage* rendu, bool& portrait) {
  // Set even when nothing is imposed, so the caller gets portrait along with a false result. A
  // square custom size also counts as portrait.
  portrait = true;
  if (cibleCourante < 2 || cibleCourante > 4 || !rendu || rendu->Format != RenduPersonnalise) return false;
  portrait = rendu->Hauteur >= rendu->Largeur;
  return true;
}

void BornerRenduCadre(TRenduImage& rendu) {
  rendu.Largeur = std::clamp(rendu.Largeur, TailleRenduMin, TailleRenduMax);
  rendu.Hauteur = std::clamp(rendu.Hauteur, TailleRenduMin, TailleRenduMax);
}

Integer TailleRenduAffichee(const TRenduImage& rendu, bool largeur, bool arrondi) {
  if (rendu.Unite == UniteRenduPx) return largeur ? rendu.Largeur : rendu.Hauteur;
  Integer l = 0, h = 0;
  rendu.DimensionsPersonnaliseesDixiemesMm(l, h);
  const Integer dixiemes = largeur ? l : h;
  // The dimensions are in tenths of a millimetre: 2109 shows as 211 rounded, or 210 cut off.
  return arrondi ? ArrondiEntierPair(dixiemes / 10.0L) : dixiemes / 10;
}

bool CocherDocumentImprimable(TOptionsCibleEmail& options, bool coche) {
  options.DocumentImprimable = coche;
  // At least one of the two outputs must stay on, so turning off the last one turns on the other;
  // CocherApercuDansEditeur mirrors this.
  if (options.DocumentImprimable || options.ApercuDansEditeur) return false;
  options.ApercuDansEditeur = true;
  return true;
}

bool CocherApercuDansEditeur(TOptionsCibleEmail& options, bool coche) {
  options.ApercuDansEditeur = coche;
  if (options.DocumentImprimable || options.ApercuDansEditeur) return false;
  options.DocumentImprimable = true;
  return true;
}

// ---- Presentation frame ----

std::vector<std::string> TaillesPoliceCadre() {
  std::vector<std::string> r;
  // One-digit sizes are padded to two characters; the entry at index i is size i + 1.
  for (Integer t = 1; t <= 20; ++t) r.push_back(t < 10 ? " " + std::to_string(t) : std::to_string(t));
  return r;
}

bool ChoisirTailleSouhaitee(TPoliceImpression& police, Integer taille) {
  police.TailleSouhaitee = taille;
  // The minimum may not exceed the wanted size: with a minimum of 8, choosing 6 brings both to 6.
  // ChoisirTailleMin raises the wanted size in the same way.
  if (taille >= police.TailleMin) return false;
  police.TailleMin = taille;
  return true;
}

bool ChoisirTailleMin(TPoliceImpression& police, Integer taille) {
  police.TailleMin = taille;
  if (police.TailleSouhaitee >= taille) return false;
  police.TailleSouhaitee = taille;
  return true;
}

bool ChoisirTaillePetitePolice(TPoliceImpression& police, Integer taille) {
  police.TailleSouhaitee = taille;
  // The small font may go down to half the minimum plus one, in whole numbers: with a minimum of 9
  // the threshold is 5, so 5 leaves it alone and 4 lowers it to 4.
  if (taille >= police.TailleMin / 2 + 1) return false;
  police.TailleMin = taille;
  return true;
}

TChoixCouleurCours ChoixCouleurCours(Byte couleurCours) {
  switch (couleurCours) {
    case 1: return {CouleurFond, CouleurMatiere};
    case 2: return {CouleurTexte, CouleurMatiere};
    case 3: return {CouleurFond, CouleurUnie};
    case 4: return {CouleurFond, CouleurTypologie};
    case 5: return {CouleurTexte, CouleurTypologie};
    case 6: return {CouleurFond, CouleurSite};
    case 7: return {CouleurTexte, CouleurSite};
    // Code 0 and codes above 7 mean no colour; the subject is then only the secondary choice to
    // show.
    default: return {CouleurAucune, CouleurMatiere};
  }
}

// The inverse of ChoixCouleurCours for codes 0 to 7. One colour exists only for the background, so
// text with one colour falls back to 2, text by subject.
Byte CouleurCoursDuChoix(TCouleurPrincipale principal, TCouleurSecondaire secondaire) {
  if (principal == CouleurAucune) return 0;
  const bool fond = principal == CouleurFond;
  switch (secondaire) {
    case CouleurTypologie: return fond ? 4 : 5;
    case CouleurSite: return fond ? 6 : 7;
    case CouleurUnie: return fond ? 3 : 2;
    case CouleurMatiere: break;
  }
  return fond ? 1 : 2;
}

Byte CouleurCoursSansSites(Byte couleurCours) {
  // The site colours become the subject colours, keeping background (6 to 1) or text (7 to 2).
  if (couleurCours == 6) return 1;
  if (couleurCours == 7) return 2;
  return couleurCours;
}

Integer TemoinCouleurCours(Byte couleurCours) {
  // The preview's enumeration: 0 none, 3 background, 4 text, 5 one colour.
  switch (ChoixCouleurCours(couleurCours).Principal) {
    case CouleurAucune: return 0;
    case CouleurTexte: return 4;
    case CouleurFond: break;
  }
  // Code 3 is the only background choice with a single colour; the others share one sample.
  return couleurCours == 3 ? 5 : 3;
}

// ---- Resources frame ----

Integer NombreDuChoix(Byte typeListe, bool composition, const TNombresChoixDonnees& n, Byte choix) {
  // Bounding choix here also keeps it within the indices 0 to 3 of the count arrays.
  if (typeListe < 3 || typeListe > 8 || choix > 3) return 0;
  // This list type counts as one whatever the numbers say, so a selection or an extraction is
  // never empty for it.
  if (typeListe == 8) return 1;
  if (composition && (typeListe == 4 || typeListe == 6)) return n.Principales[choix] + n.Parties[choix];
  return n.Principales[choix];
}

Byte ChoixDonneesDeTout(bool composition) { return composition ? ChoixDonneesToutComposition : ChoixDonneesTout; }

// Keeps the wanted choice if it has something to print; an empty selection falls back to the
// extraction, then to everything. The two "all" choices are kept without looking at their counts.
Byte ChoixInitialDonnees(Byte typeListe, bool composition, const TNombresChoixDonnees& n, Byte choix) {
  const bool selection = NombreDuChoix(typeListe, composition, n, ChoixDonneesSelection) != 0;
  const bool extraction = NombreDuChoix(typeListe, composition, n, ChoixDonneesExtraction) != 0;
  switch (choix) {
    case ChoixDonneesTout:
    case ChoixDonneesToutComposition: return choix;
    case ChoixDonneesSelection:
      if (selection) return choix;
      return extraction ? ChoixDonneesExtraction : ChoixDonneesTout;
    default: return extraction ? ChoixDonneesExtraction : ChoixDonneesTout;
  }
}

std::pair<std::string, std::string> LibellesCompositionCadre(Byte typeListe, bool composition,
                                                              const TNombresChoixDonnees& n, Byte choix) {
  std::pair<std::string, std::string> r;
  // Both labels stay empty unless the composition is asked for list type 4 or 6, the same two
  // types for which NombreDuChoix adds the parts.
  if (!composition || (typeListe != 4 && typeListe != 6) || choix > 3) return r;
  const bool diplomes = typeListe == 4;
  const auto texte = [](Integer nombre, const char* un, const char* plusieurs) {
    // A zero count gives no text at all, 1 takes the singular key and 3 the plural one.
    if (nombre == 0) return std::string();
    return std::to_string(nombre) + " " + TraduireCle(nombre == 1 ? un : plusieurs);
  };
  r.first = diplomes ? texte(n.Principales[choix], "SupConstDiplome1", "SupConstDiplomes1")
                     : texte(n.Principales[choix], "SupConstRegroupement", "SupConstRegroupements");
  r.second = diplomes ? texte(n.Parties[choix], "EcrImpressionEmploiPartie", "EcrImpressionEmploiParties")
                      : texte(n.Parties[choix], "SupConstComposante2", "SupConstComposantes2");
  return r;
}
