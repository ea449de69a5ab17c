// Flags are interned to one UTF-16 code unit each, so an entry's flag set is a
// short string shared by every entry with the same flag field, and a test for
// one flag is a scan of a few code units instead of a Set look-up.

export type FlagMode = "char" | "long" | "num" | "utf8";

export function flagModeOf(value: string | undefined): FlagMode {
  if (value === "long") return "long";
  if (value === "num") return "num";
  if (value?.toUpperCase() === "UTF-8") return "utf8";
  return "char";
}

export class FlagTable {
  private readonly codes = new Map<string, string>();
  private readonly fields = new Map<string, string>();
  /** Flag sets named by number in the affix file's AF lines, 1-based in use. */
  readonly aliases: string[] = [];

  constructor(public mode: FlagMode = "char") {}

  /** The interned code of one flag name. */
  code(name: string): string {
    let code = this.codes.get(name);
    if (code === undefined) {
      code = String.fromCharCode(this.codes.size + 1);
      this.codes.set(name, code);
    }
    return code;
  }

  /** The flag names of a field in the file's flag mode. */
  names(field: string): string[] {
    if (field === "") return [];
    if (this.mode === "num") return field.split(",").map((n) => n.trim()).filter((n) => n !== "");
    const chars = Array.from(field);
    if (this.mode !== "long") return chars;
    const pairs: string[] = [];
    for (let i = 0; i < chars.length; i += 2) pairs.push(chars[i]! + (chars[i + 1] ?? ""));
    return pairs;
  }

  /** A single flag of a directive such as NEEDAFFIX, interned; "" when absent. */
  single(field: string | undefined): string {
    const name = field === undefined ? undefined : this.names(field)[0];
    return name === undefined ? "" : this.code(name);
  }

  /** The interned flag set of an entry's or a rule's flag field, through the aliases when there are any. */
  set(field: string): string {
    let set = this.fields.get(field);
    if (set !== undefined) return set;
    if (this.aliases.length > 0 && /^\d+$/.test(field)) set = this.aliases[Number(field) - 1] ?? "";
    else set = this.names(field).map((n) => this.code(n)).join("");
    this.fields.set(field, set);
    return set;
  }

  addAlias(field: string): void {
    this.aliases.push(this.names(field).map((n) => this.code(n)).join(""));
  }
}
