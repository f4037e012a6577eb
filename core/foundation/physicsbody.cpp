/*
 * Reaches an object's body values through one registered function; a null object, item or function
 * gives null.
 */
#include "foundation/physicsbody.h"

#include "foundation/drawobject.h"

namespace {

DXPhysicsBodyAccess s_access = nullptr;

} // namespace

void DXSetPhysicsBodyAccess(DXPhysicsBodyAccess access) { s_access = access; }

PhicsObjectPorpertyStuct* DXPhysicsBody(CDrawObject* object)
{
    return object && object->m_pPhysicsItem && s_access ? s_access(object->m_pPhysicsItem) : nullptr;
}
