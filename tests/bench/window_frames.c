// Measures the window from outside, loaded with LD_PRELOAD: opens it at WINDOW_W x WINDOW_H, counts the
// presents and, over FRAMES frames after the first SKIP, prints the main thread's CPU time a frame, the
// costliest frame, the frame rate and the peak resident set, then ends the program.
//   cc -O2 -shared -fPIC -o /tmp/window_frames.so tests/bench/window_frames.c -ldl
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long frames;
static double start_cpu, start_wall, last_cpu, worst;

static double now(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static long setting(const char* name, long fallback) {
  const char* value = getenv(name);
  return value ? atol(value) : fallback;
}

static void report(long counted) {
  double cpu = now(CLOCK_THREAD_CPUTIME_ID) - start_cpu, wall = now(CLOCK_MONOTONIC) - start_wall;
  char line[256];
  long peak_kb = 0;
  FILE* status = fopen("/proc/self/status", "r");
  while (status && fgets(line, sizeof line, status))
    if (!strncmp(line, "VmHWM:", 6)) peak_kb = atol(line + 6);
  if (status) fclose(status);
  fprintf(stderr, "frames %ld  main-thread cpu %.2f ms/frame  worst %.2f ms  %.1f fps  peak rss %.1f MB\n", counted,
          cpu * 1e3 / (double)counted, worst * 1e3, (double)counted / wall, (double)peak_kb / 1024.0);
  _exit(0);
}

// Called on the main thread after each present.
static void presented(void) {
  long skip = setting("SKIP", 120), total = setting("FRAMES", 300);
  double cpu = now(CLOCK_THREAD_CPUTIME_ID);
  if (frames > skip && cpu - last_cpu > worst) worst = cpu - last_cpu;
  last_cpu = cpu;
  if (++frames == skip) start_cpu = cpu, start_wall = now(CLOCK_MONOTONIC);
  if (frames == skip + total) report(total);
}

int SDL_UpdateWindowSurface(void* window) {
  static int (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  int result = real(window);
  presented();
  return result;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  presented();
}

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, unsigned flags) {
  static void* (*real)(const char*, int, int, int, int, unsigned);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_CreateWindow");
  if (getenv("WINDOW_W") && getenv("WINDOW_H")) w = atoi(getenv("WINDOW_W")), h = atoi(getenv("WINDOW_H"));
  return real(title, x, y, w, h, flags);
}
