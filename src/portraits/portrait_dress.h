#pragma once
// Dressing a portrait generator: the sprites and colour materials a face puts on the ten
// parts of the generator's object.
#include "platform/node.h"
#include "platform/resources.h"
#include "portraits/face.h"

// The portrait's width and height in pixels, and the generator's view in canvas units.
inline constexpr int kPortraitSize = 192;

// Whether the face holds every key a portrait reads, with a type of 3 or 4.
bool face_renderable(const facemap& face);

// The atlas number ("body/c" + number) of a face type at an age: 1 and 2 the children of
// type 3 and 4, 3 and 4 the adults (above 14).
int portrait_atlas(int type, int age);

// Puts the face's sprites and colours on the generator's parts for that age; the tattoo
// shows for an adult of origin 7. False, with the parts left as they were, when the face
// cannot be rendered.
bool dress_portrait(sc::Node& generator, const facemap& face, int age, int fami,
                    sc::Resources& resources);
