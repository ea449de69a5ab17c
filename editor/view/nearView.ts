// Work a block's view can put off until the block comes near the part of the page in
// view. Giving an image its address costs this engine 6 to 11 ms when the address is
// the image's data (the figures of a thesis), paid in the task that builds the chapter
// even for figures screens away; the figures a writer never scrolls to are never
// decoded either.

export interface NearView {
  /** Runs `run` once, when `element` comes within a few screens of the view; answers the cancel. */
  whenNear(element: Element, run: () => void): () => void;
  destroy(): void;
}

/** How far past the scroller's edges a block counts as near: its image is ready before it shows. */
export const NEAR_MARGIN = "1500px 0px";

/** Where the engine cannot watch (a page without observers): everything is near. */
export const alwaysNear: NearView = {
  whenNear(_element, run) {
    run();
    return () => undefined;
  },
  destroy: () => undefined,
};

/**
 * Blocks near the view of `scroller` (found when the first block is watched, once the
 * editor is in the page). The margin is the scroller's: blocks it hides are not in view
 * of the window either, so a margin on the window would not reach them.
 */
export function createNearView(scroller: () => Element | null): NearView {
  if (typeof IntersectionObserver !== "function") return alwaysNear;
  const waiting = new Map<Element, () => void>();
  let observer: IntersectionObserver | null = null;
  const makeObserver = () =>
    new IntersectionObserver(
      (entries) => {
        for (const entry of entries) {
          if (!entry.isIntersecting) continue;
          const run = waiting.get(entry.target);
          waiting.delete(entry.target);
          observer?.unobserve(entry.target);
          run?.();
        }
      },
      { root: scroller(), rootMargin: NEAR_MARGIN },
    );
  return {
    whenNear(element, run) {
      observer ??= makeObserver();
      waiting.set(element, run);
      observer.observe(element);
      return () => {
        waiting.delete(element);
        observer?.unobserve(element);
      };
    },
    destroy() {
      observer?.disconnect();
      observer = null;
      waiting.clear();
    },
  };
}
