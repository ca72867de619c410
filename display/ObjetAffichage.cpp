/*
 * Implements the display tree: work groups hold tabs, tabs hold displays, and each level is a
 * TObjetAffichage owning a TCollectionAffichage of children. A collection owns its items and
 * remembers one active item; the parent is found through the collection's owner. Activer moves the
 * active items along a whole branch and calls the handlers, while SetActif alone changes the
 * pointer silently. The typed classes add casts, colours taken from the work group's set, and the
 * display's image and icon.
 */
#include "display/ObjetAffichage.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "ui/controls/QSPNGImage.h"

Q_RESOURCESTRING(SAffichageTranstypageIncorrect, "Transtypage de classe incorrect");

namespace {

// The typed accessors' cast: nullptr stays nullptr, another class raises.
template <class T>
T* Convertir(TObjetAffichage* objet) {
  if (!objet) return nullptr;
  T* t = dynamic_cast<T*>(objet);
  // A wrong class raises instead of giving nullptr, so a caller can read nullptr as "no such
  // item".
  if (!t) throw EInvalidCast(LoadResString(SAffichageTranstypageIncorrect));
  return t;
}

}  // namespace

// --- TObjetAffichage ---------------------------------------------------------------------

TObjetAffichage::TObjetAffichage(const std::string& cle) : cle_(cle) {}

TObjetAffichage::TObjetAffichage(TCollectionAffichage* collection, const std::string& cle) : cle_(cle) {
  // The result is not looked at: when the key is already taken, the object stays outside the
  // collection and its creator still has to free it.
  if (collection) collection->Ajouter(this);
}

// Frees the children but does not take the object out of its collection, so an item still held
// there is left for the collection to free.
TObjetAffichage::~TObjetAffichage() = default;

ICollectionAffichage* TObjetAffichage::Enfants() const { return enfants_.get(); }
ICollectionAffichage* TObjetAffichage::Collection() const { return collection_; }

// Takes ownership of the collection and frees the previous one with its items.
void TObjetAffichage::SetEnfants(TCollectionAffichage* enfants) { enfants_.reset(enfants); }

TObjetAffichage* TObjetAffichage::Parent() const {
  // nullptr at the top of the tree, where there is no collection or its owner is not a display
  // object.
  return collection_ ? dynamic_cast<TObjetAffichage*>(collection_->Proprietaire()) : nullptr;
}

bool TObjetAffichage::EstAccessible() const {
  // The object itself counts too: one hidden or unavailable level anywhere up to the root makes it
  // inaccessible.
  for (const TObjetAffichage* o = this; o; o = o->Parent())
    if (!o->visible_ || !o->disponible_) return false;
  return true;
}

std::string TObjetAffichage::Chemin() const {
  const TObjetAffichage* parent = Parent();
  // Builds the path from the root down, as in "GROUPE.ONGLET.AFFICHAGE"; an object without parent
  // gives its key alone.
  return parent ? Format("%s%s%s", {parent->Chemin(), ".", cle_}) : cle_;
}

void TObjetAffichage::ActifsDescendants(std::vector<TObjetAffichage*>& liste) const {
  // Goes down until a level has no children or no active item. Inserting at the front puts the
  // deepest first, the order Activer extends with the object and its parents.
  for (TCollectionAffichage* c = enfants_.get(); c && c->Actif(); c = c->Actif()->EnfantsAffichage())
    liste.insert(liste.begin(), c->Actif());
}

void TObjetAffichage::NotifierDesactivation(bool drapeau) {
  // The object hears first, then its active descendants, all with the same flag; the active items
  // themselves stay set.
  if (SurDesactivation) SurDesactivation(this, drapeau);
  if (enfants_ && enfants_->Actif()) enfants_->Actif()->NotifierDesactivation(drapeau);
}

bool TObjetAffichage::Activer(bool avecParents, Integer valeur) {
  const bool v = valeur != 0;
  // The chain, deepest first: the active descendants, the object, then its
  // parents when asked.
  std::vector<TObjetAffichage*> chaine;
  // For a tab T with active display D in group G, Activer(true, 1) builds D, T, G and walks it
  // backwards: G, T, D. Without avecParents, G is left out and the active items above T do not
  // change.
  ActifsDescendants(chaine);
  chaine.push_back(this);
  if (avecParents)
    for (TObjetAffichage* p = Parent(); p; p = p->Parent()) chaine.push_back(p);

  // Every handler is asked from the top down; the first refusal ends it
  // all before anything changed.
  for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
    TObjetAffichage* o = *it;
    if (!o->SurDemandeActivation) continue;
    bool autoriser = true;
    // autoriser starts true, so a handler that leaves it alone accepts.
    o->SurDemandeActivation(o, v, autoriser);
    if (!autoriser) return false;
  }
  // Then from the top down again: the former active item is told (even when
  // it is the object itself, made active again), the object becomes active.
  for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
    TObjetAffichage* o = *it;
    TCollectionAffichage* c = o->collection_;
    // An object in no collection, such as a lone main group, has no active slot to take: it is
    // passed over and its SurActivation is not called.
    if (!c) continue;
    const bool cible = o == this;
    // Told before SetActif, so the handler still finds the old item active. The flag is true only
    // at the level Activer was called on, and only with a non-zero valeur. Reactivating an active
    // tab reaches its active display twice, first through the tab and then at its own level, so
    // handlers must bear repeated calls.
    if (TObjetAffichage* actif = c->Actif()) actif->NotifierDesactivation(v && cible);
    c->SetActif(o);
    if (o->SurActivation) o->SurActivation(o, v, cible);
  }
  return true;
}

TObjetAffichage* TObjetAffichage::AutreAccessible() const {
  auto autreDansCollection = [this]() -> TObjetAffichage* {
    if (!collection_) return nullptr;
    for (Integer i = 0; i < collection_->Nombre(); ++i) {
      TObjetAffichage* o = collection_->Objet(i);
      if (o != this && o->disponible_ && o->visible_) return o;
    }
    return nullptr;
  };
  TObjetAffichage* parent = Parent();
  if (!parent) return autreDansCollection();
  // Siblings count only under a parent that is itself shown. For display D1 of tab T1, another
  // display of T1 is answered first; if there is none or T1 is hidden, the search moves up to T1's
  // sibling tabs, so the result may be of a higher level than the object.
  if (parent->visible_ && parent->disponible_)
    if (TObjetAffichage* o = autreDansCollection()) return o;
  return parent->AutreAccessible();
}

// --- TCollectionAffichage ------------------------------------------------------------------

TCollectionAffichage::TCollectionAffichage(TObject* proprietaire) : proprietaire_(proprietaire) {}

TCollectionAffichage::~TCollectionAffichage() {
  actif_ = nullptr;
  // Each item leaves the collection before it is freed, so that nothing
  // reaches a half-destroyed collection.
  std::vector<TObjetAffichage*> items;
  items.swap(items_);
  for (TObjetAffichage* o : items) {
    o->collection_ = nullptr;
    delete o;
  }
}

Integer TCollectionAffichage::Ajouter(TObjetAffichage* objet) {
  // Keys are unique in a collection, ignoring case. On -1 the caller keeps ownership; on success
  // the collection frees the object, which must therefore not sit in another collection as well.
  if (!objet || Rechercher(objet->Cle())) return -1;
  items_.push_back(objet);
  objet->collection_ = this;
  return Integer(items_.size()) - 1;
}

TObjetAffichage* TCollectionAffichage::Objet(Integer n) const {
  return n >= 0 && n < Integer(items_.size()) ? items_[size_t(n)] : nullptr;
}

TObjetAffichage* TCollectionAffichage::Rechercher(const std::string& cle) const {
  // Both sides are put in upper case, so "Salles" finds "SALLES".
  const std::string c = UpperCase(cle);
  for (TObjetAffichage* o : items_)
    if (UpperCase(o->Cle()) == c) return o;
  return nullptr;
}

void TCollectionAffichage::SetActif(IObjetAffichage* objet) {
  if (!objet) {
    actif_ = nullptr;
    return;
  }
  auto* o = dynamic_cast<TObjetAffichage*>(objet);
  // An object of another collection is ignored and the active item stays. No handler runs here;
  // Activer is the way to change it with notifications.
  if (o && o->collection_ == this) actif_ = o;
}

Integer TCollectionAffichage::IndexDe(const TObjetAffichage* objet) const {
  auto it = std::find(items_.begin(), items_.end(), objet);
  return it == items_.end() ? -1 : Integer(it - items_.begin());
}

void TCollectionAffichage::Diffuser(Integer parametre, bool& change) {
  change = false;
  for (TObjetAffichage* o : items_) {
    // An item's own test runs even when it is hidden; only the descent to its children asks for a
    // visible and available item.
    if (o->SurTest) {
      bool drapeau = false;
      o->SurTest(parametre, o, drapeau);
      if (drapeau) change = true;
    }
    if (o->Visible() && o->Disponible() && o->EnfantsAffichage()) {
      bool interieur = false;
      // The inner call resets its argument to false, hence a separate variable: passing change
      // itself would lose a true found earlier.
      o->EnfantsAffichage()->Diffuser(parametre, interieur);
      if (interieur) change = true;
    }
  }
}

// --- TGroupeDeTravail -----------------------------------------------------------------------

TGroupeDeTravail::TGroupeDeTravail(const std::string& cle) : TObjetAffichage(cle) { CreerOnglets(); }

TGroupeDeTravail::TGroupeDeTravail(TGroupesDeTravail* collection, const std::string& cle)
    : TObjetAffichage(collection, cle) {
  CreerOnglets();
}

void TGroupeDeTravail::CreerOnglets() { SetEnfants(new TOnglets(this)); }

// The unchecked cast holds because CreerOnglets gave a TOnglets; SetEnfants must not be given
// another class on a group. TOnglet::Affichages relies on the same rule.
TOnglets* TGroupeDeTravail::Onglets() const { return static_cast<TOnglets*>(EnfantsAffichage()); }

void TGroupeDeTravail::JeuxCouleurs(TJeuxCouleurs& jeu) const { jeu = jeu_; }

namespace {
TColor CouleurDuJeu(const IGroupeDeTravail& groupe, size_t rang) {
  TJeuxCouleurs jeu;
  // Asked through the interface, so a group class with its own JeuxCouleurs changes the colours of
  // its tabs and displays too. rang is not checked.
  groupe.JeuxCouleurs(jeu);
  return jeu.Couleurs[rang];
}
}  // namespace

TColor TGroupeDeTravail::CouleurActive() const { return CouleurDuJeu(*this, 3); }
TColor TGroupeDeTravail::CouleurFond() const { return CouleurDuJeu(*this, 3); }
TColor TGroupeDeTravail::CouleurSelection() const { return CouleurDuJeu(*this, 5); }
TColor TGroupeDeTravail::CouleurBordure() const { return CouleurDuJeu(*this, 0); }

// --- TOnglet -----------------------------------------------------------------------------------

TOnglet::TOnglet(TOnglets* collection, const std::string& cle) : TObjetAffichage(collection, cle) {
  // Each tab makes its own collection, even one refused by TOnglets for a duplicate key.
  SetEnfants(new TAffichages(this));
}

TAffichages* TOnglet::Affichages() const { return static_cast<TAffichages*>(EnfantsAffichage()); }

TGroupeDeTravail* TOnglet::GroupeDeTravail() const {
  return CollectionAffichage() ? dynamic_cast<TGroupeDeTravail*>(CollectionAffichage()->Proprietaire()) : nullptr;
}

TColor TOnglet::CouleurActive() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  // A tab's active colour is rank 5, its selection colour, whereas a group's is rank 3, its
  // background.
  return g ? CouleurDuJeu(*g, 5) : 0;
}
TColor TOnglet::CouleurFond() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  // A tab outside a group falls back on system colours.
  return g ? CouleurDuJeu(*g, 3) : clBtnFace;
}
TColor TOnglet::CouleurSelection() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? CouleurDuJeu(*g, 5) : clHighlight;
}
TColor TOnglet::CouleurBordure() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? CouleurDuJeu(*g, 0) : clHighlight;
}

// --- TAffichage --------------------------------------------------------------------------------

TAffichage::TAffichage(TAffichages* collection, const std::string& cle) : TObjetAffichage(cle) {
  // Sets the ownership flag tested on the next line, so a new display starts with an empty image
  // of its own.
  TAffichage::InitialiserImagePropre();
  if (imagePropre_) image_ = new TQSPngObject();
  // Added last, as the original constructor did: a refused key leaves a
  // complete display in no collection.
  if (collection) collection->Ajouter(this);
}

TAffichage::~TAffichage() {
  // An image received through AffecterImage is borrowed and left to its owner.
  if (imagePropre_) delete image_;
}

void TAffichage::InitialiserImagePropre() { imagePropre_ = true; }

TGraphic* TAffichage::Image() const { return image_; }

void TAffichage::AffecterImage(TQSPngObject* image) {
  // The comparison keeps the image alive when the same one is given again. From here on the
  // display no longer owns its image, whichever it is.
  if (imagePropre_ && image_ != image) delete image_;
  imagePropre_ = false;
  image_ = image;
}

void TAffichage::RemplacerImage(TQSPngObject* image) {
  // Ownership stays as it was: a display owning its image frees the old one and takes over the
  // new, while one that borrowed goes on borrowing.
  if (imagePropre_ && image_ != image) delete image_;
  image_ = image;
}

TBitmap* TAffichage::Icone() const {
  // Made on the first call that finds an image, then kept; the bitmap belongs to the display and
  // callers must not free it.
  if (!bitmapIcone_ && image_) {
    TBitmap entier;
    PngVersBitmapTransparent(image_, &entier, couleurTransparente_);
    const Integer h = image_->Height();
    auto icone = std::make_unique<TBitmap>();
    icone->SetSize(h, h);
    // The image is read as a row of squares as wide as it is high, and the icon is the fifth: for
    // a height of 16, x from 64 to 80.
    icone->Canvas()->CopyRect({0, 0, h, h}, entier.Canvas(), {4 * h, 0, 5 * h, h});
    icone->SetTransparent(transparent_);
    icone->SetTransparentColor(couleurTransparente_);
    bitmapIcone_ = std::move(icone);
  }
  return bitmapIcone_.get();
}

TOnglet* TAffichage::Onglet() const {
  return CollectionAffichage() ? dynamic_cast<TOnglet*>(CollectionAffichage()->Proprietaire()) : nullptr;
}

TGroupeDeTravail* TAffichage::GroupeDeTravail() const {
  TOnglet* onglet = Onglet();
  return onglet ? onglet->GroupeDeTravail() : nullptr;
}

std::string TAffichage::NomOnglet() const {
  TOnglet* onglet = Onglet();
  return onglet ? onglet->Cle() : std::string();
}

TColor TAffichage::CouleurActive() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  // Takes the group's active colour, not the tab's, so it can differ from TOnglet::CouleurActive.
  return g ? g->CouleurActive() : 0;
}

// --- typed collections ---------------------------------------------------------------------

TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravail(Integer n) const { return Convertir<TGroupeDeTravail>(Objet(n)); }
TGroupeDeTravail* TGroupesDeTravail::Rechercher(const std::string& cle) const {
  return Convertir<TGroupeDeTravail>(TCollectionAffichage::Rechercher(cle));
}

TOnglet* TOnglets::Onglet(Integer n) const { return Convertir<TOnglet>(Objet(n)); }
TOnglet* TOnglets::Rechercher(const std::string& cle) const {
  return Convertir<TOnglet>(TCollectionAffichage::Rechercher(cle));
}
TOnglet* TOnglets::OngletActif() const { return Convertir<TOnglet>(Actif()); }
// Unlike the accessors through Convertir, an owner of another class gives nullptr here, not an
// exception.
IGroupeDeTravail* TOnglets::GroupeDeTravail() const { return dynamic_cast<TGroupeDeTravail*>(Proprietaire()); }

TAffichage* TAffichages::Affichage(Integer n) const { return Convertir<TAffichage>(Objet(n)); }
TAffichage* TAffichages::Rechercher(const std::string& cle) const {
  return Convertir<TAffichage>(TCollectionAffichage::Rechercher(cle));
}
TAffichage* TAffichages::AffichageActif() const { return Convertir<TAffichage>(Actif()); }

// --- paths ------------------------------------------------------------------------------------

std::vector<std::string> DecomposerChemin(const std::string& chemin) {
  std::vector<std::string> cles;
  size_t debut = 0;
  while (debut <= chemin.size()) {
    size_t point = chemin.find('.', debut);
    if (point == std::string::npos) point = chemin.size();
    // Empty parts are skipped: "A..B." gives A and B, and an empty path gives no key. A key
    // containing a dot would be split, so keys used in paths must have none.
    if (point > debut) cles.push_back(chemin.substr(debut, point - debut));
    // After the last key point equals the size, so debut passes it and the loop ends.
    debut = point + 1;
  }
  return cles;
}
