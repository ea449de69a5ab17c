// The editor hands its pending text to the store only after a pause in typing;
// everything that reads the whole thesis (save, export, print, close) first asks
// it to hand over at once through this one registration.

let flush: (() => void) | null = null;

export function registerFlushEditor(fn: (() => void) | null): void {
  flush = fn;
}

export function flushEditor(): void {
  flush?.();
}
