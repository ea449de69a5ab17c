/**
 * Runs jobs one at a time in the order they were handed in; a failing job does
 * not stop the ones behind it (its caller still sees the failure).
 */
export function createSerialQueue(): <T>(job: () => Promise<T> | T) => Promise<T> {
  let tail: Promise<unknown> = Promise.resolve();
  return <T,>(job: () => Promise<T> | T): Promise<T> => {
    const run = tail.then(job);
    tail = run.catch(() => undefined);
    return run;
  };
}
