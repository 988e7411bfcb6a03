/* peak_memory PROGRAM: runs PROGRAM and prints its peak resident set in kilobytes and the CPU
   time it used (user and system) in microseconds.
   A process's peak counts the memory it had before exec, so the benchmark, which holds a whole
   Qt application, can't measure its children directly; this small process starts them instead. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execl(argv[1], argv[1], (char*)NULL);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    const long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec +
                     usage.ru_stime.tv_usec;
    printf("%ld %ld\n", usage.ru_maxrss, cpu);
    return 0;
}
