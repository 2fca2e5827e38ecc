export type Operator = '+' | '-' | '*' | '/' | '%' | '^';

/** The grammar that both kinds of arithmetic share. A subclass supplies the values. */
export abstract class ExpressionParser<Value> {
  readonly #text: string;
  #position = 0;

  constructor(text: string) {
    this.#text = text;
  }

  evaluate(): Value {
    const value = this.#sum();
    if (this.#position < this.#text.length) throw this.unexpected();
    return value;
  }

  protected abstract atom(): Value;
  protected abstract negate(value: Value): Value;
  protected abstract apply(operator: Operator, left: Value, right: Value): Value;

  /** Consumes and gives what `pattern`, which is anchored at its start, matches here. */
  protected take(pattern: RegExp): string | undefined {
    const taken = pattern.exec(this.#text.slice(this.#position))?.[0];
    this.#position += taken?.length ?? 0;
    return taken;
  }

  /** Null when no parenthesis opens here. */
  protected parenthesized(): Value | null {
    if (!this.take(/^\(/)) return null;

    const value = this.#sum();
    if (!this.take(/^\)/)) throw new Error('Нет закрывающей скобки');
    return value;
  }

  protected unexpected(): Error {
    return new Error(`Неожиданный символ на позиции ${this.#position + 1}`);
  }

  #left_to_right(operators: RegExp, operand: () => Value): Value {
    let value = operand();

    for (let operator = this.take(operators); operator; operator = this.take(operators)) {
      value = this.apply(operator as Operator, value, operand());
    }
    return value;
  }

  #sum(): Value {
    return this.#left_to_right(/^[+-]/, () => this.#product());
  }

  #product(): Value {
    return this.#left_to_right(/^[*/%]/, () => this.#unary());
  }

  #unary(): Value {
    const sign = this.take(/^[+-]/);
    if (!sign) return this.#power();

    return sign === '-' ? this.negate(this.#unary()) : this.#unary();
  }

  #power(): Value {
    const base = this.atom();
    return this.take(/^\^/) ? this.apply('^', base, this.#unary()) : base;
  }
}
