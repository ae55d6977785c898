/* An instruction counter for qemu-arm (a TCG plugin): counts the guest instructions executed and, at
 * each mark the game makes (the getppid system call with the marks' magic number as its first
 * argument), writes a line "TAG VALUE CONTEXT COUNT"; at the end, "0 0 0 COUNT".
 * Given calls=FILE, it also writes there, at the end, what a Linux 2.4 kernel would have to offer the
 * program: "syscall NUMBER TIMES" for each system call made, "helper ADDRESS RUNS" for each block run at
 * or above 0xffff0000 (the kernel's helper page, which 2.4 lacks), and "end COUNT" last (check_run.py).
 *   qemu-arm -plugin count_insns.so,out=FILE[,calls=FILE] ...   */
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <qemu-plugin.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

enum { ARM_GETPPID = 64 };
#define MARK_MAGIC 0x746f6c76u /* the game's app/session/cost_marks.h */
#define HELPER_PAGE 0xffff0000u

static uint64_t executed; /* the game runs one thread: one counter, added to inline */
static FILE *out;
static FILE *calls_out; /* NULL: no calls=FILE given */

/* The system calls made: a short list (a program makes a few dozen kinds), searched in order. */
struct Call {
    int64_t number;
    uint64_t times;
};
static struct Call *calls;
static size_t n_calls, calls_room;

/* Blocks at the helper page's addresses and above, by halfword (Thumb code too): each counter is added
 * to inline, so it must never move. */
static uint64_t helper_runs[0x10000 / 2];
static uint8_t helper_translated[0x10000 / 2];

static void on_translate(qemu_plugin_id_t id, struct qemu_plugin_tb *tb)
{
    (void)id;
    qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &executed, qemu_plugin_tb_n_insns(tb));
    uint64_t at = qemu_plugin_tb_vaddr(tb);
    if (calls_out && at >= HELPER_PAGE && at <= 0xffffffffu) {
        size_t slot = (at - HELPER_PAGE) / 2;
        helper_translated[slot] = 1;
        qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &helper_runs[slot], 1);
    }
}

static void count_call(int64_t number)
{
    for (size_t i = 0; i < n_calls; i++)
        if (calls[i].number == number) {
            calls[i].times++;
            return;
        }
    if (n_calls == calls_room) {
        calls_room = calls_room ? 2 * calls_room : 64;
        if (!(calls = realloc(calls, calls_room * sizeof *calls))) {
            fprintf(stderr, "count_insns: out of memory\n");
            abort();
        }
    }
    calls[n_calls++] = (struct Call){number, 1};
}

static void on_syscall(qemu_plugin_id_t id, unsigned int vcpu, int64_t num, uint64_t a1, uint64_t a2, uint64_t a3,
                       uint64_t a4, uint64_t a5, uint64_t a6, uint64_t a7, uint64_t a8)
{
    (void)id, (void)vcpu, (void)a5, (void)a6, (void)a7, (void)a8;
    if (num == ARM_GETPPID && (uint32_t)a1 == MARK_MAGIC)
        fprintf(out, "%" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 "\n", a2 & 0xffffffffu, a3 & 0xffffffffu,
                a4 & 0xffffffffu, executed);
    if (calls_out)
        count_call(num);
}

static int by_number(const void *a, const void *b)
{
    int64_t x = ((const struct Call *)a)->number, y = ((const struct Call *)b)->number;
    return (x > y) - (x < y);
}

static void on_end(qemu_plugin_id_t id, void *data)
{
    (void)id, (void)data;
    fprintf(out, "0 0 0 %" PRIu64 "\n", executed);
    fclose(out);
    if (!calls_out)
        return;
    qsort(calls, n_calls, sizeof *calls, by_number);
    for (size_t i = 0; i < n_calls; i++)
        fprintf(calls_out, "syscall %" PRId64 " %" PRIu64 "\n", calls[i].number, calls[i].times);
    for (size_t slot = 0; slot < sizeof helper_runs / sizeof helper_runs[0]; slot++)
        if (helper_translated[slot])
            fprintf(calls_out, "helper 0x%08zx %" PRIu64 "\n", HELPER_PAGE + 2 * slot, helper_runs[slot]);
    fprintf(calls_out, "end %" PRIu64 "\n", executed);
    fclose(calls_out);
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info, int argc, char **argv)
{
    (void)info;
    const char *path = NULL, *calls_path = NULL;
    for (int i = 0; i < argc; i++)
        if (strncmp(argv[i], "out=", 4) == 0)
            path = argv[i] + 4;
        else if (strncmp(argv[i], "calls=", 6) == 0)
            calls_path = argv[i] + 6;
    if (!path || !(out = fopen(path, "w"))) {
        fprintf(stderr, "count_insns: give out=FILE, a file that can be written\n");
        return -1;
    }
    if (calls_path && !(calls_out = fopen(calls_path, "w"))) {
        fprintf(stderr, "count_insns: cannot write calls=%s\n", calls_path);
        return -1;
    }
    qemu_plugin_register_vcpu_tb_trans_cb(id, on_translate);
    qemu_plugin_register_vcpu_syscall_cb(id, on_syscall);
    qemu_plugin_register_atexit_cb(id, on_end, NULL);
    return 0;
}
