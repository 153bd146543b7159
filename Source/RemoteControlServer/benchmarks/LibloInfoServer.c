/* A plain OSC server on liblo's lo_server, measured beside peltoserver by the server benchmarks: it
 * answers /info with five strings, as peltoserver does, to the sender's address. Usage:
 * liblo_info_server PORT; it prints READY once it listens and runs until a signal ends it. */
#include <lo/lo.h>

#include <stdio.h>

static void OnError(int number, const char* message, const char* path)
{
    fprintf(stderr, "liblo server error %d: %s %s\n", number, message ? message : "", path ? path : "");
}

static int OnInfo(const char* path, const char* types, lo_arg** argv, int argc, lo_message message, void* user)
{
    (void)path;
    (void)types;
    (void)argv;
    (void)argc;
    lo_server server = (lo_server)user;
    lo_message reply = lo_message_new();
    lo_message_add_string(reply, "server_version=2.0");
    lo_message_add_string(reply, "server_name=");
    lo_message_add_string(reply, "console_model=LNZ Offline Editor");
    lo_message_add_string(reply, "console_version=0.1");
    lo_message_add_string(reply, "host_name=bench");
    lo_send_message_from(lo_message_get_source(message), server, "/info", reply);
    lo_message_free(reply);
    return 0;
}

int main(int argc, char** argv)
{
    lo_server server = lo_server_new_with_proto(argc > 1 ? argv[1] : "10012", LO_UDP, OnError);
    if (!server)
        return 1;
    lo_server_add_method(server, "/info", NULL, OnInfo, server);
    printf("READY\n");
    fflush(stdout);
    for (;;)
        lo_server_recv(server);
    return 0;
}
