// One card per thesis font, each showing "Aa" in that font. Used by the
// new-thesis form and by the thesis settings.
import { FONT_CHOICES } from "../../output/fontChoice";
import { t } from "../../base/i18n";

export function FontCards({ value, onChange, tagShipped = false, label }: { value: string; onChange: (id: string) => void; tagShipped?: boolean; label: string }) {
  return (
    <div className="font-cards" role="radiogroup" aria-label={label}>
      {FONT_CHOICES.map((font) => (
        <button
          key={font.id}
          type="button"
          role="radio"
          className="font-card"
          aria-checked={font.id === value}
          onClick={() => onChange(font.id)}
        >
          <span className="font-sample" style={{ fontFamily: font.stack }} aria-hidden="true">
            Aa
          </span>
          <span className="font-name">{font.label}</span>
          {tagShipped && font.shipped && <span className="font-tag">{t("incluso")}</span>}
        </button>
      ))}
    </div>
  );
}
