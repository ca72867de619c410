/*
 * Implements ownership, naming, loading state and removal notices for components. An owner lists
 * its components and frees them from the last to the first, while watch lists link components that
 * do not share an owner. Notices run down the ownership tree, so one insertion or removal reaches
 * the owner and what it owns. A shared flag, cleared as destruction begins, turns weak references
 * null.
 */
#include "platform/qt/Components.h"

#include <algorithm>
#include <cctype>

#include "platform/Collation.h"
#include "platform/ResourceStrings.h"

namespace {

Q_RESOURCESTRING(SDuplicateName, "Un composant nommé %s existe déjà");
Q_RESOURCESTRING(SInvalidName, "'%s' n'est pas un nom de composant correct");

std::string WithName(const TResourceString& rs, const std::string& name) {
  std::string msg = LoadResString(rs);
  if (auto at = msg.find("%s"); at != std::string::npos) msg.replace(at, 2, name);
  return msg;
}

bool IsIdentifier(const std::string& s) {
  if (s.empty()) return false;
  auto ok = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  if (std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  // Where char is signed, bytes above 127 are negative and are refused, which keeps names to
  // ASCII.
  return std::all_of(s.begin(), s.end(), [&](char c) { return c >= 0 && ok(static_cast<unsigned char>(c)); });
}

}  // namespace

TComponentRef::TComponentRef(TComponent* c) {
  if (c) {
    alive_ = c->AliveToken();
    target_ = c;
  }
}

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Repeats what Free did, and covers a component deleted without it; a virtual call made here no
  // longer reaches overrides in derived classes.
  BeforeDestruction();
  std::vector<TComponent*> watchers;
  // Taken out first, because each watcher's Notification calls RemoveFreeNotification, which
  // erases from this list during the loop.
  watchers.swap(freeNotifies_);
  for (TComponent* w : watchers) {
    auto& theirs = w->freeNotifies_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    w->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Free() {
  BeforeDestruction();
  delete this;
}

void TComponent::BeforeDestruction() {
  state_.Include(csDestroying);
  *alive_ = false;
}

void TComponent::SetComponentState(TComponentStateItem item, bool on) {
  if (on)
    state_.Include(item);
  else
    state_.Exclude(item);
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty()) {
    if (!IsIdentifier(name)) throw EComponentError(WithName(SInvalidName, name));
    if (owner_) {
      TComponent* other = owner_->FindComponent(name);
      // Finding itself is allowed, so "edit1" can be renamed "Edit1" although the lookup ignores
      // case.
      if (other && other != this) throw EComponentError(WithName(SDuplicateName, name));
    }
  }
  name_ = name;
}

Integer TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto it = std::find(owner_->components_.begin(), owner_->components_.end(), this);
  return it == owner_->components_.end() ? -1 : Integer(it - owner_->components_.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (CompareText(c->name_, name) == 0) return c;
  return nullptr;
}

void TComponent::Insert(TComponent* c) {
  components_.push_back(c);
  c->owner_ = this;
}

void TComponent::Remove(TComponent* c) {
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
  c->owner_ = nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
  if (!c || c->owner_ == this) return;
  if (c->owner_) c->owner_->RemoveComponent(c);
  if (!c->name_.empty() && FindComponent(c->name_)) throw EComponentError(WithName(SDuplicateName, c->name_));
  Insert(c);
  // A component made while its owner stands in for a form being read is read too.
  if (Loading()) {
    c->state_.Include(csLoading);
    c->state_.Include(csReading);
  }
  Notification(c, opInsert);
}

void TComponent::RemoveComponent(TComponent* c) {
  if (!c || c->owner_ != this) return;
  // Told before unlinking, while c still has its owner.
  Notification(c, opRemove);
  Remove(c);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    // Unlinked before being freed, so the destructor finds no owner to call back and the loop is
    // sure to advance.
    Remove(c);
    c->Free();
  }
}

void TComponent::FreeNotification(TComponent* c) {
  if (!c || c == this) return;
  // Components with the same owner hear of a removal through the owner's Notification, so only
  // other pairs are listed.
  if (!owner_ || c->owner_ != owner_) {
    // Both sides list each other, so whichever goes first can remove itself from the other.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), c) == freeNotifies_.end()) freeNotifies_.push_back(c);
    if (std::find(c->freeNotifies_.begin(), c->freeNotifies_.end(), this) == c->freeNotifies_.end())
      c->freeNotifies_.push_back(this);
  }
  state_.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* c) {
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), c), freeNotifies_.end());
  if (c) c->freeNotifies_.erase(std::remove(c->freeNotifies_.begin(), c->freeNotifies_.end(), this), c->freeNotifies_.end());
}

void TComponent::Notification(TComponent* c, TOperation op) {
  if (op == opRemove && c) RemoveFreeNotification(c);
  // Told to every owned component too, from the last to the first.
  std::vector<TComponent*> owned = components_;
  for (auto it = owned.rbegin(); it != owned.rend(); ++it)
    if (*it != c) (*it)->Notification(c, op);
}

void TComponent::Loaded() {
  state_.Exclude(csLoading);
  state_.Exclude(csReading);
}

void TComponent::BeginLoading() {
  state_.Include(csLoading);
  state_.Include(csReading);
}

void TComponent::EndLoading() {
  // Works on a copy, since a Loaded override may add or remove components. Owned components finish
  // before this one.
  std::vector<TComponent*> owned = components_;
  for (TComponent* c : owned)
    if (c->Loading()) c->Loaded();
  if (Loading()) Loaded();
}
