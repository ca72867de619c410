// The program's description of its own screen (DescriptionEcran.h): a Unix
// socket watched from the message loop, and the JSON made from the live
// widgets and controls at each request.
#include "platform/qt/DescriptionEcran.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidgetAction>
#include <QWindow>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <map>
#include <algorithm>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/DescriptionEcran_p.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"

namespace {

int serveur = -1;
std::string cheminSocket;
QSocketNotifier* surveillance = nullptr;

// --- the texts the self-painted widgets drew ----------------------------------------------------

struct TTexteDessine {
  QString Texte;
  QRect Rect;  // in the widget's coordinates, what the clipping let show
  bool Coupe = false;  // the clipping hid part of the text
  bool CoupeLargeur = false;  // ... of its width (not only of its line's height)
};
struct TTextesWidget {
  QPointer<QWidget> Widget;
  std::vector<TTexteDessine> Textes;
};
std::map<const QWidget*, TTextesWidget>* textesDessines = nullptr;
// The widget being painted and its buffer (nullptr between paintings).
QWidget* widgetPeint = nullptr;
const QImage* tamponPeint = nullptr;
std::vector<TTexteDessine>* textesPeints = nullptr;
struct TPeinture {
  QWidget* Widget;
  const QImage* Tampon;
  std::vector<TTexteDessine>* Textes;
};
std::vector<TPeinture> peinturesEnCours;

const std::vector<TTexteDessine>* TextesDe(const QWidget* w) {
  if (!textesDessines) return nullptr;
  auto it = textesDessines->find(w);
  if (it == textesDessines->end()) return nullptr;
  // A widget freed since: another one may have its address.
  if (it->second.Widget.data() != w) {
    textesDessines->erase(it);
    return nullptr;
  }
  return &it->second.Textes;
}

// --- JSON -------------------------------------------------------------------------------------

QJsonArray JRect(const QRect& r) { return QJsonArray{r.x(), r.y(), r.width(), r.height()}; }

QString Texte(const std::string& ansi) { return AnsiToQ(ansi); }

QWidget* WidgetDe(const TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

// The control's rectangle on the screen: its widget's where it has one, else
// its bounds in its parent's client area.
QRect RectGlobal(const TControl* c) {
  if (QWidget* w = WidgetDe(c)) return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  if (!c->Parent()) return ToQRect(c->BoundsRect());
  TPoint o = c->Parent()->ClientToScreen(TPoint{c->Left(), c->Top()});
  return QRect(o.X, o.Y, c->Width(), c->Height());
}

// The screen position of the control's client origin.
QPoint OrigineClient(const TControl* c) {
  if (auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle()); h && h->Widget())
    return h->Widget()->mapToGlobal(h->ClientOffset());
  QRect r = RectGlobal(c);
  return r.topLeft();
}

// The control's client area on the screen, where its children stand: its
// rectangle less the frame and caption it paints around them (a group's
// border and caption line). Empty when it is the whole rectangle.
QRect ClientGlobal(TControl* c, const QRect& rect) {
  auto* wc = dynamic_cast<TWinControl*>(c);
  if (!wc || !WidgetDe(c)) return {};
  const QRect client(OrigineClient(c), QSize(wc->ClientWidth(), wc->ClientHeight()));
  return client == rect ? QRect() : client;
}

// Where the widget's own parents let it show: each widget is cut to its
// parent's rectangle, up to the window.
QRect PartieVisible(QWidget* w, QRect r) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->isWindow() ? nullptr : p->parentWidget())
    r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
  return r;
}

QJsonArray TextesJson(QWidget* w) {
  QJsonArray a;
  const std::vector<TTexteDessine>* textes = w ? TextesDe(w) : nullptr;
  if (!textes) return a;
  const QPoint o = w->mapToGlobal(QPoint(0, 0));
  for (const TTexteDessine& t : *textes) {
    QRect r = t.Rect.translated(o);
    QJsonObject j{{"texte", t.Texte}, {"rect", JRect(r)}};
    if (t.Coupe) j["coupe"] = true;
    if (t.CoupeLargeur) j["coupe_largeur"] = true;
    a.append(j);
  }
  return a;
}

// The texts drawn inside a rectangle (global) by a widget or the widgets in
// it, left to right then top to bottom, joined by spaces.
QString TexteDans(QWidget* w, const QRect& dans) {
  if (!w) return {};
  std::vector<std::pair<QPoint, QString>> pris;
  QList<QWidget*> widgets = w->findChildren<QWidget*>();
  widgets.prepend(w);
  for (QWidget* x : widgets) {
    const std::vector<TTexteDessine>* textes = TextesDe(x);
    if (!textes || !x->isVisible()) continue;
    const QPoint o = x->mapToGlobal(QPoint(0, 0));
    for (const TTexteDessine& t : *textes) {
      QRect r = t.Rect.translated(o);
      if (dans.contains(r.center()) && !t.Texte.trimmed().isEmpty()) pris.emplace_back(r.topLeft(), t.Texte);
    }
  }
  std::stable_sort(pris.begin(), pris.end(), [](const auto& a, const auto& b) {
    return a.first.y() / 4 != b.first.y() / 4 ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
  });
  QStringList l;
  for (auto& p : pris) l << p.second;
  return l.join(' ');
}

QJsonObject ControleJson(TControl* c, const QRect& coupeParent);

std::map<TClass, TDescriptionElements>& Descriptions() {
  static auto* m = new std::map<TClass, TDescriptionElements>;
  return *m;
}

QJsonArray ElementsJson(TControl* c, QWidget* w) {
  QJsonArray a;
  TDescriptionElements decrire = nullptr;
  for (TClass k = c->ClassType(); k && !decrire; k = k->Parent) {
    auto it = Descriptions().find(k);
    if (it != Descriptions().end()) decrire = it->second;
  }
  if (!decrire) return a;
  TElementsInspection elements;
  try {
    decrire(c, elements);
  } catch (const std::exception&) {
    return a;
  }
  const QPoint o = OrigineClient(c);
  for (const TElementInspection& e : elements) {
    QRect r = ToQRect(e.Rect).translated(o);
    QJsonObject j{{"genre", QString::fromStdString(e.Genre)}, {"rect", JRect(r)}, {"selectionne", e.Selectionne}};
    j["texte"] = e.Texte.empty() ? TexteDans(w, r) : Texte(e.Texte);
    QJsonObject attributs;
    for (const auto& [cle, valeur] : e.Attributs) attributs[QString::fromStdString(cle)] = Texte(valeur);
    j["attributs"] = attributs;
    a.append(j);
  }
  return a;
}

// The control's text; a password entry's is served as its mask, one mask
// character a character typed: the inspection never gives a password.
QString TexteControle(TControl* c) {
  if (auto* e = dynamic_cast<TCustomEdit*>(c); e && e->PasswordChar() != 0)
    return Texte(std::string(c->Caption().size(), e->PasswordChar()));
  return Texte(c->Caption());
}

QJsonObject ControleJson(TControl* c, const QRect& coupeParent) {
  QWidget* w = WidgetDe(c);
  const QRect r = RectGlobal(c);
  const QRect coupe = (w ? PartieVisible(w, r) : r) & coupeParent;
  bool focus = false;
  if (auto* wc = dynamic_cast<TWinControl*>(c)) focus = wc->Focused();
  QJsonObject j{{"nom", QString::fromStdString(c->Name())},
                {"classe", QString::fromStdString(c->ClassName())},
                {"texte", TexteControle(c)},
                {"rect", JRect(r)},
                {"visible", c->Visible()},
                {"affiche", w ? w->isVisible() : c->Showing()},
                {"actif", c->Enabled() && (!w || w->isEnabled())},
                {"focus", focus},
                {"rect_visible", JRect(coupe)}};
  if (!c->Hint().empty()) j["bulle"] = Texte(c->Hint());
  // The cursor the pointer takes over the control, when not the default
  // one: the program's number (its own cursors count from 1).
  if (c->Cursor() != crDefault && (!w || w->testAttribute(Qt::WA_SetCursor))) j["curseur"] = int(c->Cursor());
  if (c->MouseThrough()) j["transparent_souris"] = true;
  if (const QRect client = ClientGlobal(c, r); !client.isNull()) j["client"] = JRect(client);
  // Painted by the program (its texts are recorded), not a native widget.
  if (!w || dynamic_cast<QtPaintWidget*>(w)) j["peint"] = true;
  if (auto* wc = dynamic_cast<TWinControl*>(c); wc && (wc->ScrollBarVisible(SB_HORZ) || wc->ScrollBarVisible(SB_VERT)))
    j["defile"] = true;
  if (w) {
    QJsonArray textes = TextesJson(w);
    if (!textes.isEmpty()) j["textes"] = textes;
  }
  // What a native entry field draws: its text as shown, a password
  // entry's masked by the widget itself.
  if (auto* ligne = qobject_cast<QLineEdit*>(w)) j["texte_affiche"] = ligne->displayText();
  QJsonArray elements = ElementsJson(c, w);
  if (!elements.isEmpty()) j["elements"] = elements;
  if (auto* wc = dynamic_cast<TWinControl*>(c)) {
    QJsonArray enfants;
    // In the stacking order, bottom first: graphic controls under the
    // window controls.
    for (Integer i = 0; i < wc->ControlCount(); ++i) enfants.append(ControleJson(wc->Controls(i), coupe));
    if (!enfants.isEmpty()) j["enfants"] = enfants;
  }
  return j;
}

// The items of a menu window or of a bar.
QJsonArray ItemsJson(QWidget* menu, const QList<QAction*>& actions, QAction* actif,
                     const std::function<QRect(QAction*)>& geometrie) {
  QJsonArray a;
  for (QAction* act : actions) {
    if (!act->isVisible()) continue;
    QRect r = geometrie(act);
    if (r.isEmpty()) continue;
    r.moveTopLeft(menu->mapToGlobal(r.topLeft()));
    if (act->isSeparator()) {
      a.append(QJsonObject{{"separateur", true}, {"rect", JRect(r)}});
      continue;
    }
    QString texte = act->property("quillon_texte").isValid() ? act->property("quillon_texte").toString() : act->text();
    QString raccourci;
    if (qsizetype tab = texte.indexOf('\t'); tab >= 0) {
      raccourci = texte.mid(tab + 1);
      texte = texte.left(tab);
    }
    a.append(QJsonObject{{"texte", texte},
                         {"raccourci", raccourci},
                         {"actif", act->isEnabled()},
                         {"coche", act->isCheckable() && act->isChecked()},
                         {"sous_menu", act->menu() != nullptr},
                         {"survole", act == actif},
                         {"rect", JRect(r)}});
  }
  return a;
}

// The X window the widget's window has now: a window whose flags changed
// while shown can be made anew by the platform when shown again, which the
// widget's own id does not follow.
qulonglong IdX(QWidget* w) {
  if (w->internalWinId() == 0) return 0;
  QWindow* fenetre = w->windowHandle();
  return fenetre && fenetre->handle() ? fenetre->winId() : w->internalWinId();
}

QJsonObject FenetreJson(QWidget* w) {
  QJsonObject j{{"xid", QString::number(IdX(w))},
                {"titre", w->windowTitle()},
                {"classe_qt", QString::fromLatin1(w->metaObject()->className())},
                {"rect", JRect(w->geometry())},
                {"cadre", JRect(w->frameGeometry())},
                {"affichee", w->isVisible()},
                {"modale", w->isModal()},
                {"active", w->isActiveWindow()},
                {"popup", w->windowType() == Qt::Popup}};
  if (QWindow* h = w->windowHandle(); h && h->transientParent())
    j["proprietaire"] = QString::number(h->transientParent()->winId());
  if (auto* m = qobject_cast<QMenu*>(w)) {
    j["genre"] = "menu";
    j["items"] = ItemsJson(m, m->actions(), m->activeAction(), [m](QAction* a) { return m->actionGeometry(a); });
    return j;
  }
  QtHandleBase* h = QtHandleBase::Of(w);
  TControl* c = h && h->Widget() == w ? h->Owner() : nullptr;
  if (!c) {
    j["genre"] = "autre";
    return j;
  }
  j["genre"] = "fiche";
  j["classe"] = QString::fromStdString(c->ClassName());
  QJsonArray classes;
  for (TClass k = c->ClassType(); k; k = k->Parent) classes.append(QString::fromStdString(k->Name));
  j["classes"] = classes;
  j["nom"] = QString::fromStdString(c->Name());
  if (auto* f = dynamic_cast<TCustomForm*>(c)) {
    j["modale"] = f->Modal() || w->isModal();
    if (TWinControl* a = f->ActiveControl()) j["controle_actif"] = QString::fromStdString(a->Name());
  }
  for (QMenuBar* bar : w->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
    if (!bar->isVisible()) continue;
    j["barre_menus"] = ItemsJson(bar, bar->actions(), bar->activeAction(), [bar](QAction* a) { return bar->actionGeometry(a); });
  }
  j["controle"] = ControleJson(c, w->geometry());
  return j;
}

QByteArray Etat() {
  QJsonArray fenetres;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isWindow() || IdX(w) == 0) continue;
    fenetres.append(FenetreJson(w));
  }
  QJsonObject j{{"fenetres", fenetres}};
  if (QWidget* a = QApplication::activeWindow()) j["fenetre_active"] = QString::number(IdX(a));
  if (QWidget* p = QApplication::activePopupWidget()) j["popup"] = QString::number(IdX(p));
  if (QWidget* m = QApplication::activeModalWidget()) j["modale"] = QString::number(IdX(m));
  if (QWidget* f = QApplication::focusWidget())
    if (QtHandleBase* h = QtHandleBase::Of(f)) {
      TControl* c = h->Owner();
      j["focus"] = QJsonObject{{"nom", QString::fromStdString(c->Name())},
                               {"classe", QString::fromStdString(c->ClassName())},
                               {"fenetre", QString::number(IdX(f->window()))}};
    }
  return QJsonDocument(j).toJson(QJsonDocument::Compact);
}

// --- the socket -------------------------------------------------------------------------------

bool EcrireTout(int fd, const QByteArray& donnees) {
  const char* p = donnees.constData();
  qsizetype reste = donnees.size();
  while (reste > 0) {
    ssize_t n = ::write(fd, p, std::size_t(reste));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    reste -= n;
  }
  return true;
}

// One connection: a line of request within two seconds, the answer, the end.
void Servir(int fd) {
  std::string requete;
  char tampon[256];
  while (requete.find('\n') == std::string::npos && requete.size() < 4096) {
    pollfd pf{fd, POLLIN, 0};
    if (::poll(&pf, 1, 2000) <= 0) break;
    ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    requete.append(tampon, std::size_t(n));
  }
  requete = requete.substr(0, requete.find('\n'));
  while (!requete.empty() && (requete.back() == '\r' || requete.back() == ' ')) requete.pop_back();
  QByteArray reponse;
  if (requete == "etat")
    reponse = Etat();
  else if (requete == "ping")
    reponse = R"({"pret":true})";
  else
    reponse = QJsonDocument(QJsonObject{{"erreur", "requete inconnue"}}).toJson(QJsonDocument::Compact);
  reponse.append('\n');
  EcrireTout(fd, reponse);
}

void Accepter() {
  for (;;) {
    int fd = ::accept4(serveur, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    // The answer is written at once, whatever its size.
    int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux >= 0) ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
    Servir(fd);
    ::close(fd);
  }
}

}  // namespace

bool inspectionPeintureEnCours = false;

bool InspectionActive() { return serveur >= 0; }

bool InscrireDescriptionElements(TClass classe, TDescriptionElements description) {
  Descriptions()[classe] = description;
  return true;
}

bool DemarrerInspectionSiDemandee() {
  if (serveur >= 0) return true;
  const char* chemin = std::getenv("QUILLON_INSPECTION");
  if (!chemin || !*chemin || !qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  if (std::strlen(chemin) >= sizeof adresse.sun_path) return false;
  std::strcpy(adresse.sun_path, chemin);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ::unlink(chemin);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return false;
  }
  serveur = fd;
  cheminSocket = chemin;
  textesDessines = new std::map<const QWidget*, TTextesWidget>;
  surveillance = new QSocketNotifier(fd, QSocketNotifier::Read);
  QObject::connect(surveillance, &QSocketNotifier::activated, surveillance, [] { Accepter(); });
  return true;
}

void ArreterInspection() {
  if (serveur < 0) return;
  delete surveillance;
  surveillance = nullptr;
  ::close(serveur);
  serveur = -1;
  ::unlink(cheminSocket.c_str());
  delete textesDessines;
  textesDessines = nullptr;
}

void InspectionDebutPeinture(QWidget* widget, const QImage* tampon) {
  if (!textesDessines) return;
  // A painting within another's (a synchronous repaint) puts the outer one
  // back when it ends.
  peinturesEnCours.push_back({widgetPeint, tamponPeint, textesPeints});
  TTextesWidget& t = (*textesDessines)[widget];
  t.Widget = widget;
  t.Textes.clear();
  widgetPeint = widget;
  tamponPeint = tampon;
  textesPeints = &t.Textes;
  inspectionPeintureEnCours = true;
}

void InspectionFinPeinture() {
  if (peinturesEnCours.empty()) return;
  const TPeinture p = peinturesEnCours.back();
  peinturesEnCours.pop_back();
  widgetPeint = p.Widget;
  tamponPeint = p.Tampon;
  textesPeints = p.Textes;
  inspectionPeintureEnCours = textesPeints != nullptr;
}

void InspectionNoterTexte(const QImage* cible, const QPainter& p, const QRect& logique, const std::string& texte) {
  if (!textesPeints || !cible || texte.empty()) return;
  // The widget's own picture, or a picture of its size painted first and
  // then laid over it whole (the skinned boxes paint so): its texts stand
  // where the widget shows them.
  if (cible != tamponPeint && !(tamponPeint && cible->size() == tamponPeint->size())) return;
  const QRect entier = p.transform().mapRect(logique);
  QRect r = entier;
  if (p.hasClipping()) r &= p.transform().mapRect(p.clipBoundingRect()).toAlignedRect();
  if (r.isEmpty()) return;
  textesPeints->push_back({AnsiToQ(texte), r, r != entier, r.width() < entier.width()});
}
