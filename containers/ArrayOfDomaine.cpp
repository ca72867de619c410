/*
 * Stores and traces sets of weeks, and cuts them into runs of consecutive weeks. A parameter
 * holding a set of bytes is saved as a bit table and also serves as the filter when a domain is
 * copied. The domains themselves are saved as a count followed by their weeks.
 * CompleterParIntervalles relies on DecouperDomaineEnIntervalles to fill the weeks an array leaves
 * uncovered.
 */
#include "containers/ArrayOfDomaine.h"

#include "containers/TypedArraySave.h"
#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfDomaine, TPagedArrayOfTypeDomaine, TFixedArrayOfTypeDomaine, TParametreEnsemble)

// --- TParametreEnsemble -------------------------------------------------------------

void TMethodesParametreEnsemble::Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) {
  Byte octets[32] = {};
  // Member n goes to bit n & 7 of byte n >> 3: 10 sets bit 2 of byte 1. Lire uses the same layout.
  for (Integer n = 0; n < 256; ++n)
    if (v.Contains(Byte(n))) octets[n >> 3] |= Byte(1u << (n & 7));
  f.EcrireDonnees(octets, 32);
}

void TMethodesParametreEnsemble::Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) {
  Byte octets[32] = {};
  // A short read raises before v is touched, so the former value survives a truncated stream.
  if (f.LireDonnees(octets, 32) < 32) throw EReadError(LoadResString(SParametreEnsembleTronque));
  v = Valeur();
  for (Integer n = 0; n < 256; ++n)
    if ((octets[n >> 3] >> (n & 7)) & 1) v.Include(Byte(n));
}

std::string TMethodesParametreEnsemble::Texte(const Valeur& v) { return TMethodesDomaine::EnsembleEnTexte(v, 255); }

// --- Element functions -------------------------------------------------------------------

void TMethodesElementDomaine::Copier(const TypeDomaineHebdomadaire& element, TypeDomaineHebdomadaire& copie,
                                     TCustomParametre* contexte) {
  // Without a context the copy is complete; with one, only positions also in the filter remain:
  // weeks 2 to 5 filtered by {1, 2, 3} give 2 and 3. A context of another class raises.
  copie = element;
  if (!contexte) return;
  auto* filtre = dynamic_cast<TParametreEnsemble*>(contexte);
  if (!filtre) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
  TSet<Byte> semaines = filtre->GetValeur();
  for (Integer p = 0; p <= kDernierePosition; ++p)
    if (!semaines.Contains(Byte(p))) copie.Exclure(p);
}

void TMethodesElementDomaine::Tracer(const TypeDomaineHebdomadaire& element, bool, std::string& texte,
                                     TCustomTraceur* traceur) {
  texte = quillon_containers::TracerValeurElement(traceur, "TypeDomaineHebdomadaire",
                                                  TMethodesDomaine::EnsembleEnTexte(element, kDerniereSemaine));
}

void TMethodesElementDomaine::Ecrire(const TypeDomaineHebdomadaire& element, IFormatter* formateur,
                                     TFormatSerialisationClass) {
  // The count comes first because Lire needs it to know how many weeks follow: weeks 3, 4 and 9
  // are written as 3, 3, 4, 9.
  Integer nombre = 0;
  for (Integer s = 1; s <= kDernierePosition; ++s)
    if (element.Contient(s)) ++nombre;
  formateur->EcrireInteger(nombre);
  for (Integer s = 1; s <= kDernierePosition; ++s)
    if (element.Contient(s)) formateur->EcrireInteger(s);
}

TypeDomaineHebdomadaire TMethodesElementDomaine::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  using namespace quillon_containers;
  Integer nombre = LireEntierTableau(formateur, "semaines");
  VerifierPlace(formateur, nombre, 4, "semaines");
  TypeDomaineHebdomadaire d;
  for (Integer i = 0; i < nombre; ++i) {
    Integer s = LireEntierTableau(formateur, "semaine");
    // A week out of range is consumed but ignored, so the reads that follow stay in step.
    if (s >= 1 && s <= kDernierePosition) d.Inclure(s);
  }
  return d;
}

// --- Runs of weeks ---------------------------------------------------------------------------

void DecouperDomaineEnIntervalles(TCustomArrayOfDomaine& tableau, const TypeDomaineHebdomadaire& domaine) {
  Integer premiere = TMethodesDomaine::PremiereSemaine(domaine);
  Integer derniere = TMethodesDomaine::DerniereSemaine(domaine);
  // A first week of 0 means an empty domain, which adds nothing.
  if (premiere == 0) return;
  Integer s = premiere;
  while (s <= derniere) {
    // Each turn extends the run as far as it goes, then skips the gap to the next: weeks 1, 2, 3,
    // 5, 8 and 9 give 1-3, 5-5 and 8-9.
    Integer fin = s;
    while (fin + 1 <= derniere && domaine.Contient(fin + 1)) ++fin;
    tableau.Ajouter(TypeDomaineHebdomadaire::Intervalle(s, fin));
    s = fin + 1;
    while (s <= derniere && !domaine.Contient(s)) ++s;
  }
}

// Adds the weeks of the domain that no element covers, as runs; existing elements keep their
// content and relative order, even where they go beyond the domain.
void CompleterParIntervalles(TCustomArrayOfDomaine& tableau, const TypeDomaineHebdomadaire& domaine) {
  TypeDomaineHebdomadaire couvert;
  for (Integer r = 0; r < tableau.NombreElements(); ++r) couvert += tableau.GetElementDuNieme(r);
  TypeDomaineHebdomadaire reste = domaine - couvert;
  if (reste.EstVide()) return;

  TArrayOfDomaine intervalles(32, true, false, false);
  TArrayOfDomaine resultat(32, true, false, false);
  DecouperDomaineEnIntervalles(intervalles, reste);
  Integer pris = 0;
  // Merges by first week: for the domain 1-20 and a single element 10-12, the runs 1-9 and 13-20
  // are left, and the result is 1-9, 10-12, 13-20. Runs starting after the last element are
  // appended at the end.
  for (Integer r = 0; r < tableau.NombreElements(); ++r) {
    TypeDomaineHebdomadaire e = tableau.GetElementDuNieme(r);
    Integer premiere = TMethodesDomaine::PremiereSemaine(e);
    while (pris < intervalles.NombreElements() &&
           TMethodesDomaine::PremiereSemaine(intervalles.GetElementDuNieme(pris)) < premiere)
      resultat.Ajouter(intervalles.GetElementDuNieme(pris++));
    resultat.Ajouter(e);
  }
  while (pris < intervalles.NombreElements()) resultat.Ajouter(intervalles.GetElementDuNieme(pris++));
  // The array is replaced only now, because the merge was still reading it.
  tableau.Vider();
  tableau.Assigner(resultat);
}
