// Doubly linked lists of nodes carrying one data pointer each. A list is
// held through a variable pointing at its header (nil: no list); positions
// are 1-based from the first node. The list owns its header and nodes,
// never the data.
//
// Misuse is not reported: callers insert only unlinked nodes and give
// positions of at least 1 to ListeChaInserer on a non-empty list.
#pragma once

#include "platform/Types.h"

struct TListeChaElement {
  void* Donnee = nullptr;                 // the user's data, set and read directly
  TListeChaElement* Suivant = nullptr;    // next node
  TListeChaElement* Precedent = nullptr;  // previous node
};

struct TListeChaEntete {
  TListeChaElement* Premier = nullptr;  // nil for an empty list
  TListeChaElement* Dernier = nullptr;
};

using PListeCha = TListeChaEntete*;

// A new empty list.
PListeCha ListeChaCreer();
// Unlinks and frees every node (not their data), frees the header and sets
// the variable to nil; nothing for a nil variable.
void ListeChaLiberer(PListeCha& liste);
// A new node with nil data and nil links.
TListeChaElement* ListeChaCreerElement();
// Unlinks the node when it belongs to the list, then frees it (nil: nothing).
void ListeChaLibererElement(TListeChaElement* element, PListeCha& liste);
// Whether the node is linked in the list (walk from the first node).
bool ListeChaContient(TListeChaElement* element, const PListeCha& liste);
// Unlinks the node and clears its links when it belongs to the list;
// otherwise changes nothing.
void ListeChaRetirer(TListeChaElement* element, PListeCha& liste);
// Links an unlinked node at a position: first for 1 or when the list is
// empty, appended beyond the last node, otherwise in front of the node at
// that position.
void ListeChaInserer(TListeChaElement* element, Integer position, PListeCha& liste);
// Unlinks and answers the node at the position (the first for 0 and 1);
// nil when the list is empty or the position is beyond the last node.
TListeChaElement* ListeChaExtraire(Integer position, PListeCha& liste);
// The node's position, 0 when it is not in the list.
Integer ListeChaPosition(TListeChaElement* element, const PListeCha& liste);
// The node at the position (the first for 0 and 1); nil beyond the end or
// for an empty or nil list.
TListeChaElement* ListeChaElement(Integer position, const TListeChaEntete* liste);
// The number of nodes; 0 for a nil header.
Integer ListeChaNombre(const TListeChaEntete* liste);
