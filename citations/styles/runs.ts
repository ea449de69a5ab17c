// Formatted citation text as runs with an italic flag, and the three ways the
// outputs write such runs: plain text, HTML and Markdown.
import type { StyledRun } from "../../core/derived";

export type { StyledRun };

/** Collects runs, merging neighbours of the same style so renderings stay small. */
export class RunList {
  private readonly runs: StyledRun[] = [];

  add(text: string, italic = false): this {
    if (text === "") return this;
    const last = this.runs[this.runs.length - 1];
    if (last && last.i === italic) last.t += text;
    else this.runs.push({ t: text, i: italic });
    return this;
  }

  italic(text: string): this {
    return this.add(text, true);
  }

  addRuns(runs: readonly StyledRun[]): this {
    for (const run of runs) this.add(run.t, run.i);
    return this;
  }

  text(): string {
    return runsToText(this.runs);
  }

  /** The last character written, or "" for an empty list. */
  lastChar(): string {
    const last = this.runs[this.runs.length - 1];
    return last ? last.t.slice(-1) : "";
  }

  /** One space between parts, none at the start or after a space already written. */
  gap(): this {
    const last = this.lastChar();
    return last === "" || /\s/.test(last) ? this : this.add(" ");
  }

  /** ", " between parts, none at the start or after one already written: an empty part leaves no double comma. */
  comma(): this {
    return this.runs.length === 0 || this.text().endsWith(", ") ? this : this.add(", ");
  }

  /** Removes white space at the end, where a left-out part would leave its separator. */
  trimEnd(): this {
    while (this.runs.length > 0) {
      const last = this.runs[this.runs.length - 1]!;
      last.t = last.t.trimEnd();
      if (last.t !== "") break;
      this.runs.pop();
    }
    return this;
  }

  /**
   * Closes a sentence with "." unless it already ends with a stop, so a title
   * that ends in "?" or an abbreviation never gets a second mark.
   */
  stop(): this {
    this.trimEnd();
    if (this.runs.length > 0 && !/[.!?]$/.test(this.lastChar())) this.add(".");
    return this;
  }

  done(): StyledRun[] {
    return this.runs.map((run) => ({ ...run }));
  }
}

export function runsToText(runs: readonly StyledRun[]): string {
  let out = "";
  for (const run of runs) out += run.t;
  return out;
}

const HTML_ESCAPES: Readonly<Record<string, string>> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"]/g, (ch) => HTML_ESCAPES[ch]!);
}

/** Source fields are outside data: every text is escaped, only the `i` elements are markup. */
export function runsToHtml(runs: readonly StyledRun[]): string {
  let out = "";
  for (const run of runs) out += run.i ? `<i>${escapeHtml(run.t)}</i>` : escapeHtml(run.t);
  return out;
}

export function runsToMarkdown(runs: readonly StyledRun[]): string {
  let out = "";
  for (const run of runs) out += run.i && run.t.trim() !== "" ? `*${run.t}*` : run.t;
  return out;
}
