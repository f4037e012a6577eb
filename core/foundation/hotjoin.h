#ifndef HOTJOIN_H
#define HOTJOIN_H

class CGeometryObject;

// One point of one object tied to one point of another. Joins exist only
// inside a group, which owns them.
class CHotJoin
{
public:
    CHotJoin() = default;

    // When obj takes part as container (or, where both of its sides allow
    // it, as actor): its point, with the partner and the partner's point
    // written to the non-null outputs; -1 otherwise.
    short IsContain(CGeometryObject* obj, CGeometryObject** other, short* otherPoint) const;
    // The mirror of IsContain.
    short IsActor(CGeometryObject* obj, CGeometryObject** other, short* otherPoint) const;

    bool SameAs(const CHotJoin& other) const
    {
        return m_pContainer == other.m_pContainer && m_pActor == other.m_pActor
               && m_nContainerPoint == other.m_nContainerPoint && m_nActorPoint == other.m_nActorPoint;
    }

    CGeometryObject* m_pContainer = nullptr;
    CGeometryObject* m_pActor = nullptr;
    short m_nContainerPoint = -1;
    short m_nActorPoint = -1;
    // Member positions as read from a group record, until the area links
    // them to the members (-1 once linked).
    short m_nContainerMember = -1;
    short m_nActorMember = -1;
};

#endif // HOTJOIN_H
