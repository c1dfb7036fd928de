#pragma once
// Dressing a portrait generator: the sprites and colour materials a face puts on the ten
// parts of the generator's object.
#include <string>

#include "core/codes.h"
#include "platform/node.h"
#include "platform/resources.h"
#include "portraits/face.h"

// The portrait's width and height in pixels, and the generator's view in canvas units.
inline constexpr int kPortraitSize = 192;

// Whether the face holds every key a portrait reads, with a type that is a Sex.
bool face_renderable(const facemap& face);

// The atlas number ("body/c" + number) of a sex at an age: 1 and 2 the children, 3 and 4 the
// adults (above 14), each male then female.
int portrait_atlas(Sex sex, int age);
inline constexpr int kPortraitAtlasCount = 4;
// The resource name of atlas number n: "body/c" + n.
std::string portrait_atlas_name(int n);

// Puts the face's sprites and colours on the generator's parts for that age; the tattoo
// shows for an adult of Origin::EvilPath. False, with the parts left as they were, when the
// face cannot be rendered.
bool dress_portrait(sc::Node& generator, const facemap& face, int age, Origin fami,
                    sc::Resources& resources);
