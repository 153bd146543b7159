#ifndef CONSOLESIM_SYSTEMINTERFACESERVICES_H
#define CONSOLESIM_SYSTEMINTERFACESERVICES_H

#include <functional>
#include <memory>
#include <string>

// The console's system interface services, played on this machine: the file system (interface 1),
// show automation (4), preset library (5), console commands (16) and the control manager (17), served
// as one multicast stream server at the virtual address 0.0.0.1 with a small state of their own: a
// show with a few scenes, a file system over a folder of the simulator's own, and a preset library.
class CSystemInterfaceServices
{
public:
    struct Options
    {
        // The folder whose Preferences, Presets and Shows subfolders are the internal storage.
        std::string filesFolder;
        // When set, a removable device (id 1, "USB") with the same three subfolders here, plugged in
        // at start.
        std::string removableFolder;
        // The server's virtual address; its stream ports follow from it.
        std::string virtualAddress = "0.0.0.1";
        // Applies one parameter record of an apply-PPCs request: message type, path type, path,
        // parameter and the value as text. Unset: the records are checked, not applied.
        std::function<bool(int, int, int, int, const std::string&)> applyParameter;
        // Reads one parameter as text (message type, path type, path, parameter). Unset: the
        // copy-mask switches read as unknown ("?") in the transformation record.
        std::function<bool(int, int, int, int, std::string&)> readParameter;
    };

    CSystemInterfaceServices();
    ~CSystemInterfaceServices();

    // Starts serving; false with a message on standard error when the folder cannot be prepared.
    bool Start(const Options& options);
    void Stop();
    // Redirects a surface control to every editor: parameter 4 is the store OK key, 5 its cancel key
    // and 9 its jog wheel (the value the clicks).
    void Redirect(int iParameter, int iValue);
    // A one-line summary of the subscribers and the state, for the console's "services" command.
    std::string Describe();
    // The automation show's scenes and control area groups, for the console's "automation" command.
    std::string DescribeShow();
    // The last scene transformation request: its type, scene keys, control data as little-endian
    // words and the copy-mask switches 114 and 215 as they stood when it arrived; "none" before one.
    std::string DescribeTransform();
    // Plugs the removable device in or pulls it out (announced to every subscriber); false when the
    // services have no removable device.
    bool SetRemovablePresent(bool bPresent);
    // Lists a show name on the removable device that no file there carries (one a medium written
    // elsewhere may hold, such as "Old/Gig.show"); false without a removable device.
    bool AddStrayRemovableShow(std::string const& roName);

private:
    class CImplementation;
    std::unique_ptr<CImplementation> m_spoImplementation;
};

// The services' state and request handling without the stream: a buffer read from a client goes in,
// the answers and notifications come out encoded, through a sink. The stream server above serves
// its clients through one; tests and the fuzz target feed one directly.
class CSystemInterfaceServiceSet
{
public:
    // Where encoded messages go.
    class ISink
    {
    public:
        virtual ~ISink() = default;
        // To every subscriber.
        virtual void Broadcast(std::string const& roBytes) = 0;
        // To one client, named by its virtual address.
        virtual void SendTo(std::string const& roClient, std::string const& roBytes) = 0;
    };

    // The options' files folders must stay as long as the set does; the sink must outlive it.
    CSystemInterfaceServiceSet(CSystemInterfaceServices::Options const& roOptions, ISink& roSink);
    ~CSystemInterfaceServiceSet();

    // Prepares the folders, the default preset library and the demonstration show's file; false with
    // a message on standard error when they cannot be.
    bool Prepare();
    // What a console pushes to a client that subscribes.
    void Welcome(std::string const& roClient);
    // Serves the bytes of one read from a client: messages one after another, each starting with its
    // size word; every request is answered to the client, a bad size drops the rest of the bytes.
    void ServeBuffer(std::string const& roClient, std::string const& roBytes);

    void Redirect(int iParameter, int iValue);
    // The state part of the "services" summary line.
    std::string Describe() const;
    std::string DescribeShow() const;
    std::string DescribeTransform() const;
    bool SetRemovablePresent(bool bPresent);
    bool AddStrayRemovableShow(std::string const& roName);

private:
    class CImplementation;
    std::unique_ptr<CImplementation> m_spoImplementation;
};

#endif
