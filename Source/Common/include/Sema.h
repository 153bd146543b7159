#pragma once
// Private counting semaphore, initial count 0. The name only serves to create it: it is made
// unique and legal, created exclusively and unlinked at once, so two objects with one name are
// independent semaphores.
#include <semaphore.h>

class CSema
{
public:
    explicit CSema(const char* name);
    virtual ~CSema();
    CSema(const CSema&) = delete;
    CSema& operator=(const CSema&) = delete;

    // Blocks until the count is above 0 and takes one. A failed wait prints "sem_wait returned: "
    // and the error number; the result tells whether one was taken.
    bool Wait();
    // The platform's result: 0 on success (-1 on an inert semaphore).
    int Post();
    // false when the semaphore could not be created at all.
    bool IsValid() const { return m_pSem != nullptr; }

    // Test seam: semaphores created while this is set fail to be created, as they would when the
    // system has none to give.
    static void SetFailCreationForTest(bool fail);

private:
    sem_t* m_pSem;      // the semaphore in use (named, or m_anonymous), null when creation failed
    sem_t m_anonymous;  // used only when no named semaphore could be created
    bool m_bNamed;
};
