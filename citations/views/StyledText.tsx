// Formatted runs as React text: titles and every other outside value stay text,
// never markup.
import type { StyledRun } from "../../core/derived";

export function StyledText({ runs, className }: { runs: readonly StyledRun[]; className?: string }) {
  return (
    <span className={className}>
      {runs.map((run, index) => (run.i ? <i key={index}>{run.t}</i> : <span key={index}>{run.t}</span>))}
    </span>
  );
}
