#ifndef CIRCUITSOLVER_H
#define CIRCUITSOLVER_H

// The direct-current solver of the circuit lab: records of two-terminal
// elements and junction nodes, tied together by ids, solved by nodal
// analysis. Volts, amperes and ohms; a current is positive from an
// element's pre terminal to its next terminal.

#include <vector>

class Circuit2D;
class CircuitNode;

class CircuitBase
{
public:
    CircuitBase() = default;

    // Link setters: false (and nothing changed) for a partner without id.
    bool SetPreBase(const CircuitBase &other);
    bool SetNextBase(const CircuitBase &other);
    bool SetPreNode(const CircuitNode &node);
    bool SetNextNode(const CircuitNode &node);
    // The solver's result for this record, into this record: current
    // (below 1e-4 A in magnitude reads as 0) and the voltage from the pre
    // to the next terminal. A record the solve could not reach has no
    // reading: both 0 and m_bReading cleared.
    void readresult(const Circuit2D *pSolver);
    // x, or 0 when below 1e-4 in magnitude.
    static double Userdefine(double x);

    int m_nIndex = -1;
    int m_nState = 0;       // the link set last: 1 pre, 2 next neighbour, 3 pre, 4 next node
    double m_dVoltage = 0.0; // a source's EMF; after readresult the voltage across
    double m_dCurrent = 0.0;
    double m_dResistance = 0.0;
    int m_nType = 0; // 0 passive, 1 voltage source
    int m_nPreNode = -1;
    int m_nNextNode = -1;
    int m_nPreBase = -1;
    int m_nNextBase = -1;
    int m_nID = -1;
    // Whether the last solve gave this record a value (a part without a
    // source, a contradictory part, a record without nodes or one whose
    // voltage or current the equations leave open has none).
    bool m_bReading = false;
};

class CircuitNode
{
public:
    CircuitNode() = default;
    void readresult(const Circuit2D *pSolver);
    // The only id of the in-list (out-list), else -1.
    int IsPreVol() const;
    int IsNextVol() const;

    int m_nLastSide = 0; // 0 the in-list grew last, 1 the out-list
    double m_dPotential = 0.0;
    int m_nID = -1;
    std::vector<int> m_vecIn;  // elements whose next terminal is here
    std::vector<int> m_vecOut; // elements whose pre terminal is here
};

class Circuit2D
{
public:
    Circuit2D() = default;

    // Appends a copy, the record (node) taking the next id.
    bool AddObject(CircuitBase *pRecord);
    bool AddNode(CircuitNode *pNode);
    // The copy with the record's id takes its voltage, current, resistance.
    void UserUpdate(const CircuitBase *pRecord);
    // The copy takes the link named by the record's state.
    bool UpdateObject(const CircuitBase &record);
    // The node copy takes the last id of the list that grew.
    bool UpdateNode(const CircuitNode &node);
    // Turns direct element-to-element links into shared nodes; a terminal
    // with a node gets no second one.
    bool CreateNode();
    // Solves every connected part grounded at its first source's next
    // terminal by nodal analysis (a partial-pivot LU, or the rank-revealing
    // full-pivot one for a system near singular). Records of a part
    // without a source, of a part whose equations contradict each other or
    // with a node id the solver does not hold get no reading; in a part
    // whose equations leave something open (the split of a current between
    // two equal sources side by side) only the records whose voltage or
    // current is left open get none.
    bool CreateCurrentMatrix();
    int FindComputeFlag(int id) const;
    // Removes the record and renumbers the later ones.
    bool DelObject(int id);
    void Clear();

    const CircuitBase *Record(int id) const;
    CircuitBase *Record(int id);
    const CircuitNode *Node(int id) const;

    int m_nVariables = 0; // unknowns of the last solve over all parts
    std::vector<CircuitNode> m_vecNode;
    std::vector<CircuitBase> m_vecBase;
};

#endif // CIRCUITSOLVER_H
