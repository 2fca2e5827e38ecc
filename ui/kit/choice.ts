export type Options<Id extends string = string> = readonly (readonly [id: Id, label: string])[];

/** What the controls that choose one of several options have in common. */
export interface ChoiceProps<Id extends string> {
  value: Id;
  options: Options<NoInfer<Id>>;
  onChange(id: Id): void;
  /** The accessible name, where no enclosing label gives one. */
  label?: string;
}
