// The lists of published-property descriptions and of published parameters.
#include <memory>

#include "framework/ProprietesPubliees.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SProprieteIndiceManquant,
                 "La classe %s ne publie aucune propriété à la position %d, qui précède la propriété \"%s\"");
Q_RESOURCESTRING(SListeProprietesEndommagee,
                 "Erreur de lecture du flux : liste de propriétés publiées endommagée (%s)");

Q_INSCRIRE_CLASSES(TListeProprietesPubliees, TListeParametresPublies)

namespace {

[[noreturn]] void ListeEndommagee(const std::string& detail) {
  throw EReadError(Format(LoadResString(SListeProprietesEndommagee), {detail}));
}

}  // namespace

// Builds one element per published property, placing a property that has an index at that slot. A
// nil described class gives an empty list, and a nil element class falls back to
// TProprietePubliee.
TListeProprietesPubliees::TListeProprietesPubliees(TClass classeDecrite, TClass classeElement)
    : classeDecrite_(classeDecrite),
      classeElement_(classeElement ? classeElement : TProprietePubliee::StaticClass()) {
  if (!classeDecrite) return;
  // The destructor does not run when a constructor throws, so the elements already added are freed
  // here before the exception goes on.
  try {
    Integer p = 0;
    for (const TInfoPropriete* info : ProprietesPublieesDe(classeDecrite)) {
      // p is the slot the next element will take. With indices 0 and 3, p is 1 after the first
      // property, so placeholders fill slots 1 and 2 and the second property lands in slot 3.
      while (info->Index != SansIndice && p < info->Index) {
        try {
          AjouterVide();
        } catch (const EProprietePubliee&) {
          // The element class cannot describe a gap (a parameter list).
          throw EProprietePubliee(
              Format(LoadResString(SProprieteIndiceManquant), {classeDecrite->Name, p, info->Nom}));
        }
        ++p;
      }
      Ajouter(TProprietePubliee::CreerDepuisPropriete(classeElement_, classeDecrite_, *info));
      ++p;
    }
  } catch (...) {
    Vider();
    throw;
  }
}

TListeProprietesPubliees::~TListeProprietesPubliees() { Vider(); }

void TListeProprietesPubliees::Vider() {
  std::vector<TObject*> elements;
  // The list is emptied before the first delete, so an element's destructor that came back to it
  // would find no dangling pointer.
  elements.swap(slots_);
  occupe_.clear();
  nombreElements_ = 0;
  for (TObject* e : elements) delete e;
}

bool TListeProprietesPubliees::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISerializable>(this, iid, obj) || InterfaceEntry<ITracable>(this, iid, obj) ||
         TObjetInterfacable::GetInterface(iid, obj);
}

// Ranks count occupied slots only: with slots used, free, used, rank 1 is slot 2. The rank is
// decremented only on an occupied slot, because the && stops earlier on a free one.
Integer TListeProprietesPubliees::IndiceDuNieme(Integer rang) const {
  if (rang < 0) return -1;
  for (Integer i = 0; i < Integer(occupe_.size()); ++i)
    if (occupe_[i] && rang-- == 0) return i;
  return -1;
}

TObject* TListeProprietesPubliees::GetElementDuNieme(Integer rang) const {
  const Integer i = IndiceDuNieme(rang);
  return i < 0 ? nullptr : slots_[i];
}

// Answers nil both for a rank outside the list and for an element of another class.
TProprietePubliee* TListeProprietesPubliees::Propriete(Integer rang) const {
  TObject* e = GetElementDuNieme(rang);
  return e && e->Is<TProprietePubliee>() ? static_cast<TProprietePubliee*>(e) : nullptr;
}

// Takes ownership of the element on entry and returns the slot it was given.
Integer TListeProprietesPubliees::Ajouter(TObject* element) {
  std::unique_ptr<TObject> garde(element);
  // The new slot follows the last occupied one, so holes further down are not reused: with used,
  // free, used, free, free the element goes to slot 3.
  Integer indice = Integer(occupe_.size());
  while (indice > 0 && !occupe_[indice - 1]) --indice;
  if (indice >= Integer(slots_.size())) {
    // The storage grows by whole pages.
    const Integer page = elementsParPage_ < 1 ? 1 : elementsParPage_;
    // With pages of 10, slot 0 gives a size of 10 and slot 10 gives 20. A page size below 1 counts
    // as 1, which also avoids a division by zero.
    const Integer taille = (indice / page + 1) * page;
    slots_.resize(taille, nullptr);
    occupe_.resize(taille, false);
  }
  // Released only once the storage has grown: if a resize throws, the guard still frees the
  // element.
  slots_[indice] = garde.release();
  occupe_[indice] = true;
  ++nombreElements_;
  return indice;
}

// The placeholder is a real element with an empty name and an unknown kind: it occupies its slot
// and is counted, saved and traced like the others.
Integer TListeProprietesPubliees::AjouterVide() {
  return Ajouter(TProprietePubliee::Creer(classeElement_, classeDecrite_, "", "", tkUnknown, TObject::StaticClass(),
                                          false));
}

// Charger reads these values back in exactly this order, so a field added, removed or moved here
// must change there too.
void TListeProprietesPubliees::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  // The typed array's header.
  formateur->EcrireBooleen(libererElements_);
  // Charger reads as many flags as this total announces, so it must equal the size of occupe_.
  formateur->EcrireInteger(NombreTotalElements());
  formateur->EcrireBooleen(avecDoublons_);
  formateur->EcrireBooleen(toujoursTrie_);
  formateur->EcrireInteger(elementsParPage_);
  formateur->EcrireBooleen(dynamique_);
  formateur->EcrireInteger(contexteComparaison_);
  formateur->EcrireInteger(nombreMaxElements_);
  // Its body: the used count, a flag per slot, then index and element.
  formateur->EcrireInteger(nombreElements_);
  for (Boolean occupe : occupe_) formateur->EcrireBooleen(occupe);
  for (Integer i = 0; i < Integer(slots_.size()); ++i) {
    if (!occupe_[i]) continue;
    formateur->EcrireInteger(i);
    formateur->EcrireObjet(slots_[i], mode);
  }
  formateur->EcrireString(NomDeClasse(classeDecrite_));
  formateur->EcrireString(NomDeClasse(classeElement_));
}

void TListeProprietesPubliees::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  Vider();
  Integer total = 0;
  formateur->LireBooleen(libererElements_);
  formateur->LireInteger(total);
  // This check must stay ahead of the assign calls below, which allocate storage from the number
  // read.
  VerifierNombreLu(formateur, total, 1, "emplacements de liste");
  formateur->LireBooleen(avecDoublons_);
  formateur->LireBooleen(toujoursTrie_);
  formateur->LireInteger(elementsParPage_);
  formateur->LireBooleen(dynamique_);
  formateur->LireInteger(contexteComparaison_);
  formateur->LireInteger(nombreMaxElements_);
  Integer nombre = 0;
  formateur->LireInteger(nombre);
  // Three figures must agree: the total, the used count and the number of raised flags. A total of
  // 4 with flags 1, 0, 1, 0 needs a count of 2; a count of 3 passes this test but fails the one
  // after the flags.
  if (nombre < 0 || nombre > total) ListeEndommagee(Format("%d éléments pour %d emplacements", {nombre, total}));
  slots_.assign(total, nullptr);
  occupe_.assign(total, false);
  Integer marques = 0;
  for (Integer i = 0; i < total; ++i) {
    Boolean occupe = false;
    formateur->LireBooleen(occupe);
    occupe_[i] = occupe;
    marques += occupe ? 1 : 0;
  }
  if (marques != nombre) ListeEndommagee(Format("%d éléments, %d emplacements marqués", {nombre, marques}));
  std::vector<Boolean> lus(total, false);
  for (Integer k = 0; k < nombre; ++k) {
    Integer indice = -1;
    formateur->LireInteger(indice);
    // An index must be in range, marked as occupied and not yet read. A repeated index would
    // overwrite, and so leak, the object already stored. As the count equals the number of flags,
    // distinct marked indices also guarantee that every marked slot gets its turn.
    if (indice < 0 || indice >= total || !occupe_[indice] || lus[indice])
      ListeEndommagee(Format("indice %d", {indice}));
    lus[indice] = true;
    // Stored in its slot at once, so the list already owns the object if a later read throws.
    slots_[indice] = formateur->LireObjet(mode);
    ++nombreElements_;  // counted as read: a failure later frees what is there
  }
  std::string nom;
  formateur->LireString(nom);
  classeDecrite_ = ClasseDeNomLu(nom);
  formateur->LireString(nom);
  classeElement_ = ClasseDeNomLu(nom);
}

std::string TListeProprietesPubliees::TracerProprietes(TCustomTraceur* traceur) {
  // With tracing off the answer is an empty string, and the tracer is not touched.
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  auto booleen = [](Boolean b) { return std::string(b ? "True" : "False"); };
  std::string texte = traceur->TracerValeur("LibererElements", booleen(libererElements_));
  texte += traceur->TracerValeur("Dynamique", booleen(dynamique_));
  texte += traceur->TracerValeur("AvecDoublons", booleen(avecDoublons_));
  texte += traceur->TracerValeur("ToujoursTrie", booleen(toujoursTrie_));
  // A fixed value: the saved header carries no such flag either.
  texte += traceur->TracerValeur("TriInverse", booleen(false));
  texte += traceur->TracerValeur("ElementsParPage", IntToStr(elementsParPage_));
  texte += traceur->TracerValeur("NombreTotalElements", IntToStr(NombreTotalElements()));
  texte += traceur->TracerValeur("NombreElements", IntToStr(nombreElements_));
  return texte;
}

std::string TListeProprietesPubliees::TracerElements(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte;
  for (Integer rang = 0; rang < nombreElements_; ++rang) {
    texte += traceur->OuvrirSection("Element", "TObject");
    {
      // The inner braces end this object's life before FermerSection, so the extra level covers
      // the element's trace but not the closing of its section.
      TNiveauTraceSupplementaire niveau(traceur);
      texte += TCustomTracable::TracerObjet(GetElementDuNieme(rang), detaille, traceur);
    }
    texte += traceur->FermerSection("Element");
  }
  return texte;
}

std::string TListeProprietesPubliees::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

// ---- TListeParametresPublies -----------------------------------------------------

TListeParametresPublies::TListeParametresPublies(TClass classeDecrite, TClass classeElement)
    : TListeProprietesPubliees(classeDecrite,
                               classeElement ? classeElement : TParametrePublie::StaticClass()) {}

// The argument is a rank among the occupied slots, not a slot number. An element that is not a
// TParametrePublie answers nil, as does a rank outside the list.
TCustomParametre* TListeParametresPublies::Parametre(Integer indice) const {
  TObject* e = GetElementDuNieme(indice);
  return e && e->Is<TParametrePublie>() ? static_cast<TParametrePublie*>(e)->Parametre() : nullptr;
}
