/* An instruction counter for qemu-arm (a TCG plugin): counts the guest instructions executed and, at
 * each mark the game makes (the getppid system call with the marks' magic number as its first
 * argument), writes a line "TAG VALUE CONTEXT COUNT"; at the end, "0 0 0 COUNT".
 *   qemu-arm -plugin count_insns.so,out=FILE ...   */
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include <qemu-plugin.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

enum { ARM_GETPPID = 64 };
#define MARK_MAGIC 0x746f6c76u /* the game's app/cost_marks.h */

static uint64_t executed; /* the game runs one thread: one counter, added to inline */
static FILE *out;

static void on_translate(qemu_plugin_id_t id, struct qemu_plugin_tb *tb)
{
    (void)id;
    qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &executed, qemu_plugin_tb_n_insns(tb));
}

static void on_syscall(qemu_plugin_id_t id, unsigned int vcpu, int64_t num, uint64_t a1, uint64_t a2, uint64_t a3,
                       uint64_t a4, uint64_t a5, uint64_t a6, uint64_t a7, uint64_t a8)
{
    (void)id, (void)vcpu, (void)a5, (void)a6, (void)a7, (void)a8;
    if (num == ARM_GETPPID && (uint32_t)a1 == MARK_MAGIC)
        fprintf(out, "%" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 "\n", a2 & 0xffffffffu, a3 & 0xffffffffu,
                a4 & 0xffffffffu, executed);
}

static void on_exit(qemu_plugin_id_t id, void *data)
{
    (void)id, (void)data;
    fprintf(out, "0 0 0 %" PRIu64 "\n", executed);
    fclose(out);
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info, int argc, char **argv)
{
    (void)info;
    const char *path = NULL;
    for (int i = 0; i < argc; i++)
        if (strncmp(argv[i], "out=", 4) == 0)
            path = argv[i] + 4;
    if (!path || !(out = fopen(path, "w"))) {
        fprintf(stderr, "count_insns: give out=FILE, a file that can be written\n");
        return -1;
    }
    qemu_plugin_register_vcpu_tb_trans_cb(id, on_translate);
    qemu_plugin_register_vcpu_syscall_cb(id, on_syscall);
    qemu_plugin_register_atexit_cb(id, on_exit, NULL);
    return 0;
}
